/*
 * Builds the diagram window and routes its commands. The constructor first makes a table of named
 * actions, then builds the menus and toolbar from it by name, and only then the page control that
 * holds the sheets; the first sheet waits until the window is first shown. A triggered action runs
 * its Execute method. Whenever the active page changes, PageControl1Change finds the sheet's
 * scroll box, panel and polyline host again, and the other methods and the elements' services work
 * through those Current pointers. New parts take their names from one running number, normally
 * kept on the diagram's title.
 */
#include "TLogicForm.h"

#include "CommandRunner.h"
#include "LogicModes.h"
#include "SheetSelection.h"
#include "SheetZoom.h"
#include "TAboutBox.h"
#include "TActionPictures.h"
#include "TClassRegistry.h"
#include "TDiagramHistory.h"
#include "THelpText.h"
#include "TLogicTitle.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TPopupMenu.h"
#include "TPrompter.h"
#include "TScrollBox.h"
#include "TTabSheet.h"
#include "TgcMultiPolyline.h"
#include "ValueEditors.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <utility>

namespace {
// Keys of the dynamic properties AddAction puts on each QAction: the whole hint with its bar, the
// category and the picture's number. QAction itself has no field for these.
const char kHintProperty[] = "veldrinHint";
const char kCategoryProperty[] = "veldrinCategory";
const char kPictureProperty[] = "veldrinPicture";

// The actions that Run mode disables, in the order they are switched.
const QStringList kModeActions{
    "FileOpen1",        "FileSave1",         "FileSaveAs1",       "FileExit1",
    "FilePrint",        "FileNew",           "LogicAddAnd",       "LogicAddDelay",
    "LogicAddInput",    "LogicAddLine",      "LogicAddNot",       "LogicAddOneShot",
    "LogicAddOr",       "LogicAddPushBtn",   "LogicAddSetReset",  "LogicAddConnSource",
    "LogicAddConnSink", "LogicAddAnyM",      "LogicAddMemo",      "SheetNew",
    "SheetEditCaption", "SheetRename",       "SheetDelete",       "SheetResize"};
} // namespace

// The record is built at the first call, and later calls return the same object, so its address
// can stand for the class.
const TClassInfo& TLogicForm::StaticClass() {
    static const TClassInfo info("TLogicForm", &TComponent::StaticClass());
    return info;
}

TLogicForm::TLogicForm(QWidget* parent) : QMainWindow(parent) {
    SetName("LogicForm");
    setWindowTitle("Veldrin Executive");
    setGeometry(120, 80, 781, 639);
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    struct Item {
        const char* caption;
        const char* shortcut;
        const char* hint;
    };
    // The order matters: the connections below pick the items by position, 0 for cut, 1 for copy
    // and 2 for paste.
    for (const Item& item :
         {Item{"Cu&t", "Ctrl+X", "Cut|Cuts the selection and puts it on the Clipboard"},
          Item{"&Copy", "Ctrl+C", "Copy|Copies the selection and puts it on the Clipboard"},
          Item{"&Paste", "Ctrl+V", "Paste|Inserts Clipboard contents"}}) {
        QAction* a = PopupMenu1->AddItem(item.caption);
        a->setShortcut(QKeySequence(item.shortcut));
        // Shown in the menu only: the window's own Ctrl+X and Ctrl+A stay with its actions.
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setProperty(kHintProperty, item.hint);
        // The part after the last bar is the long hint, so "Paste|Inserts Clipboard contents"
        // shows "Inserts Clipboard contents" in the status bar.
        a->setStatusTip(QString(item.hint).section('|', -1));
    }
    connect(PopupMenu1->Items(0), &QAction::triggered, this, Guarded([this] { EditCutExecute(); }));
    connect(PopupMenu1->Items(1), &QAction::triggered, this,
            Guarded([this] { EditCopyExecute(); }));
    connect(PopupMenu1->Items(2), &QAction::triggered, this,
            Guarded([this] { EditPasteExecute(); }));
    // Actions come first because the menus and the toolbar look them up by name. The status bar
    // has to exist before the zoom's OnChange can write to one of its panels.
    CreateActions();
    CreateMenus();
    CreateEditHistory();
    CreateToolBar();
    CreateStatusBar();
    // Before the desktop session: its watch over clicks and keys sees them first.
    selection_ = new TSheetSelection(this);
    zoom_ = new TSheetZoom(this);
    zoom_->OnChange = [this] { SetStatusPanelText(kZoomPanel, TSheetZoom::Text(zoom_->Zoom())); };
    CreateDesktopSession();
    clientArea_ = new QWidget(this);
    // The page control is sized by hand and not by a Qt layout, so the window watches this
    // widget's resize events and refits it in LayoutPageControl.
    clientArea_->installEventFilter(this);
    setCentralWidget(clientArea_);
    CreatePageControl(true);
    TDiagramServices services;
    // Elements add their output lines on the active sheet, named by the diagram's counter.
    services.CurrentMultiPolyline = [this] { return CurrentMultiPolyline.data(); };
    // These functions read the window's fields when they are called, not now, so an element gets
    // the sheet, counter and mode of that moment. They capture this, so they must not outlive the
    // window.
    services.NextComponentName = [this](const QString& base) { return NextComponentName(base); };
    services.EditPriority = &EditPriority;
    services.LogicMode = [this] { return LogicMode; };
    services.SetStatusText = [this](int panel, const QString& text) { SetStatusPanelText(panel, text); };
    services.StatusText = [this](int panel) { return StatusPanelText(panel); };
    services_.emplace(std::move(services));
    // Comes last since it writes to a status panel and puts the title on the page control. The
    // sheets themselves are made in FormShow.
    FormCreate();
}

// Takes things down in order of dependence: history, services, then the components. The stack is
// disconnected first because clearing it sends signals, which would otherwise reach a window
// already being destroyed.
TLogicForm::~TLogicForm() {
    // The history's steps name objects of the diagram: they go before it does.
    QObject::disconnect(history_->Stack(), nullptr, this, nullptr);
    // The member is null before the deletion starts, so code that runs during it cannot pick up
    // the half-destroyed history.
    delete std::exchange(history_, nullptr);
    services_.reset();
    // The diagram goes first, announced piece by piece, while the window is still whole.
    DestroyComponents();
    PageControl1 = nullptr;
}

// Makes one action owned by the window and files it under its name. The hint has the form
// "short|long": "Open|Open a file" gives the tooltip "Open" and the status tip "Open a file". A
// hint without a bar serves as both. Names must be unique, since a second action with the same
// name would replace the first in the table yet be listed twice in the order.
QAction* TLogicForm::AddAction(const QString& name, const QString& category, const QString& caption,
                               const QString& hint, const QKeySequence& shortcut, TActionPicture picture,
                               void (TLogicForm::*handler)()) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setProperty(kHintProperty, hint);
    action->setProperty(kCategoryProperty, category);
    action->setProperty(kPictureProperty, int(picture));
    action->setStatusTip(hint.section('|', -1));
    action->setToolTip(hint.section('|', 0, 0));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::ApplicationShortcut);
        // A shortcut works only while its action belongs to some widget. Adding it to the window
        // keeps the key alive for actions in no menu or toolbar, such as HelpInspectObjects.
        addAction(action);
    }
    if (picture != TActionPicture::None) action->setIcon(TActionPictures::Picture(picture));
    // A null handler leaves the action without a command of its own; it can still be looked up and
    // connected elsewhere.
    if (handler) connect(action, &QAction::triggered, this, Guarded([this, handler] { (this->*handler)(); }));
    actions_.insert(name, action);
    // The table does not keep the order of insertion, so the names are also listed in the order
    // they were added, for ActionNames.
    actionOrder_ << name;
    return action;
}

void TLogicForm::CreateActions() {
    using F = TLogicForm;
    using P = TActionPicture;
    const QKeySequence none;
    AddAction("FileNew", "File", "&New...", "Create new KDG", none, P::NewDiagram, &F::FileNewExecute);
    AddAction("FileOpen1", "File", "&Open...", "Open|Open a file", QKeySequence("Ctrl+O"), P::Open, &F::FileOpen1Execute);
    AddAction("FileSave1", "File", "&Save", "Save|Save current file", QKeySequence("Ctrl+S"), P::Save, &F::FileSave1Execute);
    // Ctrl+A is taken here and Ctrl+X by FileExit1, which is why EditSelectAll and EditCut are
    // added without a key.
    AddAction("FileSaveAs1", "File", "Save &As...", "Save As|Save current file with different name",
              QKeySequence("Ctrl+A"), P::None, &F::FileSaveAs1Execute);
    AddAction("FileLogicMode", "File", "&Run", "Hint dynamically set", QKeySequence("Ctrl+R"), P::Run,
              &F::FileLogicModeExecute);
    AddAction("FilePrint", "File", "&Print sheet", "Print current sheet to extents of printer page.",
              none, P::Print, &F::FilePrintExecute);
    AddAction("FileExport", "File", "E&xport sheet...",
              "Export sheet|Export current sheet as a PDF, SVG or PNG picture", none, P::None,
              &F::FileExportExecute);
    AddAction("FileExit1", "File", "E&xit", "Exit|Exit application", QKeySequence("Ctrl+X"),
              P::None, &F::FileExit1Execute);
    AddAction("EditUndo", "Edit", "&Undo", "Undo|Undoes the last change to the diagram",
              QKeySequence("Ctrl+Z"), P::None, &F::EditUndoExecute);
    AddAction("EditRedo", "Edit", "&Redo", "Redo|Makes the change undone last again",
              QKeySequence("Ctrl+Y"), P::None, &F::EditRedoExecute);
    // setShortcuts replaces the whole list, so Ctrl+Y has to be named again beside the second key.
    // The first in the list is the one menus show.
    Action("EditRedo")->setShortcuts({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
    AddAction("EditCut", "Edit", "Cu&t", "Cut|Cuts the selection and puts it on the Clipboard",
              none, P::None, &F::EditCutExecute);
    AddAction("EditCopy", "Edit", "&Copy", "Copy|Copies the selection and puts it on the Clipboard",
              QKeySequence("Ctrl+C"), P::None, &F::EditCopyExecute);
    AddAction("EditPaste", "Edit", "&Paste", "Paste|Inserts Clipboard contents",
              QKeySequence("Ctrl+V"), P::None, &F::EditPasteExecute);
    AddAction("EditSelectAll", "Edit", "Select &All",
              "Select All|Selects every element of the current sheet", none, P::None,
              &F::EditSelectAllExecute);
    // The diagram window's own keys: an editor in another window keeps its Ctrl+C and Ctrl+Z.
    for (const char* name : {"EditUndo", "EditRedo", "EditCopy", "EditPaste"})
        Action(name)->setShortcutContext(Qt::WindowShortcut);
    AddAction("LogicAddInput", "Logic", "Add maintained &INPUT switch", "Add a maintained input SWITCH",
              none, P::Switch, &F::LogicAddInputExecute);
    AddAction("LogicAddAnd", "Logic", "Add &AND", "Add an AND gate", none, P::And, &F::LogicAddAndExecute);
    AddAction("LogicAddOr", "Logic", "Add &OR", "Add an OR gate", none, P::Or, &F::LogicAddOrExecute);
    AddAction("LogicAddSetReset", "Logic", "Add SE&T-RESET", "Add a SET-RESET flip-flop", none, P::SetReset, &F::LogicAddSetResetExecute);
    AddAction("LogicAddOneShot", "Logic", "Add O&NE SHOT", "Add a ONE-SHOT", none, P::OneShot, &F::LogicAddOneShotExecute);
    AddAction("LogicAddDelay", "Logic", "Add On/Off &DELAY", "Add a DELAY on/off timer", none, P::Delay, &F::LogicAddDelayExecute);
    AddAction("LogicAddLine", "Logic", "Add logic &LINE", "Add a connecting LINE", none, P::Line, &F::LogicAddLineExecute);
    AddAction("LogicAddAnyM", "Logic", "Add &Voting MooN (any M inputs)",
              "Add a VOTING MooN gate (Any M out of N inputs)", none, P::Voting, &F::LogicAddAnyMExecute);
    AddAction("LogicAddConnSource", "Logic", "Add &SENDING connector", "Add a SENDING connector", none,
              P::SendingConnector, &F::LogicAddConnSourceExecute);
    AddAction("LogicAddConnSink", "Logic", "Add &RECEIVING connector", "Add a RECEIVING connector",
              none, P::ReceivingConnector, &F::LogicAddConnSinkExecute);
    AddAction("LogicAddPushBtn", "Logic", "Add &PUSHBUTTON input switch",
              "Add a momentary input PUSHBUTTON", none, P::PushButton, &F::LogicAddPushBtnExecute);
    AddAction("LogicAddNot", "Logic", "Add &NOT", "Add a NOT inverter (try inverting logic I/O gate first)",
              none, P::Not, &F::LogicAddNotExecute);
    AddAction("LogicAddMemo", "Logic", "Add &MEMO", "Add description Text to logic", none, P::Text, &F::LogicAddMemoExecute);
    AddAction("SheetNew", "Sheet", "&New Sheet", "New Sheet|Create a new logic sheet",
              QKeySequence("Ctrl+N"), P::NewSheet, &F::SheetNewExecute);
    AddAction("SheetRename", "Sheet", "&Rename sheet", "Rename current sheet", none, P::None, &F::SheetRenameExecute);
    AddAction("SheetResize", "Sheet", "&Resize sheet", "Resize (shrink or enlarge) current sheet", none,
              P::Resize, &F::SheetResizeExecute);
    AddAction("SheetDelete", "Sheet", "&Delete sheet", "Delete current sheet", none, P::DeleteSheet, &F::SheetDeleteExecute);
    AddAction("SheetEditCaption", "Sheet", "&Edit main caption", "Edit KDG Main Caption", none, P::Text,
              &F::SheetEditCaptionExecute);
    AddAction("ViewZoomIn", "View", "Zoom &in", "Zoom in|Show the sheet larger",
              QKeySequence("Ctrl+="), P::None, &F::ViewZoomInExecute);
    AddAction("ViewZoomOut", "View", "Zoom &out", "Zoom out|Show the sheet smaller",
              QKeySequence("Ctrl+-"), P::None, &F::ViewZoomOutExecute);
    AddAction("ViewZoomActual", "View", "&Actual size", "Actual size|Show the sheet at 100 %",
              QKeySequence("Ctrl+0"), P::None, &F::ViewZoomActualExecute);
    AddAction("ViewZoomFit", "View", "Zoom to &fit", "Zoom to fit|Show all of the sheet's drawing",
              none, P::None, &F::ViewZoomFitExecute);
    // Ctrl++ as well: where + is a shifted key, Ctrl+= is the same key without Shift.
    Action("ViewZoomIn")->setShortcuts({QKeySequence("Ctrl+="), QKeySequence("Ctrl++")});
    // The diagram window's own keys, as the Edit menu's: another window keeps its zoom keys.
    for (const char* name : {"ViewZoomIn", "ViewZoomOut", "ViewZoomActual"})
        Action(name)->setShortcutContext(Qt::WindowShortcut);
    AddAction("HelpShow", "Help", "&Show help file", "Show help file", none, P::None,
              &F::HelpShowExecute);
    AddAction("HelpAbout", "Help", "&About...",
              "About|Displays program information, version number, and copyright", none, P::None,
              &F::HelpAboutExecute);
    AddAction("HelpInspectObjects", "Help", "&Inspect logic objects", "Thar be dragons....",
              QKeySequence("Ctrl+Alt+I"), P::Inspector, &F::HelpInspectObjectsExecute);
    // The toolbar's tooltips that differ from the hints.
    Action("SheetNew")->setToolTip("Insert new KDG Sheet");
    // Must agree with the design branch of FileLogicModeExecute, which sets this same text when
    // Run mode ends.
    Action("FileLogicMode")->setToolTip("Press to Run logic");
}

// Fills the menu bar from the action table, so CreateActions must have run. Each name has to match
// one given to AddAction exactly, because the result of the lookup is used at once.
void TLogicForm::CreateMenus() {
    // A menu item with its own caption mirrors its action's state and runs it.
    auto item = [this](QMenu* menu, const QString& name, const QString& caption = {}) {
        QAction* action = Action(name);
        // Without a caption the action itself goes into the menu, so later changes show there by
        // themselves, as when FileLogicModeExecute turns "Run" into "Design".
        if (caption.isEmpty()) {
            menu->addAction(action);
            return;
        }
        auto* proxy = new QAction(caption, menu);
        proxy->setIcon(action->icon());
        proxy->setStatusTip(action->statusTip());
        proxy->setShortcut(action->shortcut());
        // The key is only displayed. If the proxy claimed it for the window as well, Qt would find
        // two actions for one key, call it ambiguous and trigger neither.
        proxy->setShortcutContext(Qt::WidgetShortcut);
        proxy->setEnabled(action->isEnabled());
        // Only the enabled state is followed after this point; icon, status tip and shortcut were
        // copied once. The proxy is the connection's context, so the link ends when the proxy is
        // deleted.
        connect(action, &QAction::changed, proxy, [proxy, action] { proxy->setEnabled(action->isEnabled()); });
        // Passing the trigger on to the action, not calling the handler, keeps a single route to
        // each command, and a disabled action ignores it.
        connect(proxy, &QAction::triggered, action, &QAction::trigger);
        menu->addAction(proxy);
    };
    QMenu* file = menuBar()->addMenu("&File");
    file->setStatusTip("File related commands");
    for (const char* n : {"FileNew", "FileOpen1", "FileSave1", "FileSaveAs1"}) item(file, n);
    file->addSeparator();
    item(file, "FileLogicMode");
    file->addSeparator();
    item(file, "FilePrint", "&Print...");
    item(file, "FileExport");
    file->addSeparator();
    item(file, "FileExit1");

    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->setStatusTip("Editing commands");
    item(edit, "EditUndo");
    item(edit, "EditRedo");
    edit->addSeparator();
    for (const char* n : {"EditCut", "EditCopy", "EditPaste"})
        item(edit, n);
    edit->addSeparator();
    item(edit, "EditSelectAll");

    QMenu* logic = menuBar()->addMenu("&Logic");
    for (const char* n : {"LogicAddInput", "LogicAddAnd", "LogicAddOr", "LogicAddSetReset",
                          "LogicAddOneShot", "LogicAddDelay", "LogicAddLine", "LogicAddAnyM"})
        item(logic, n);
    logic->addSeparator();
    item(logic, "LogicAddConnSource");
    item(logic, "LogicAddConnSink");
    logic->addSeparator();
    item(logic, "LogicAddPushBtn");
    item(logic, "LogicAddNot");

    QMenu* sheet = menuBar()->addMenu("Sheet");
    item(sheet, "SheetNew");
    item(sheet, "SheetRename", "Rename...");
    item(sheet, "SheetResize", "Resize...");
    item(sheet, "SheetDelete", "Delete...");
    item(sheet, "SheetEditCaption", "Edit Main Caption...");

    QMenu* view = menuBar()->addMenu("&View");
    for (const char* n : {"ViewZoomIn", "ViewZoomOut", "ViewZoomActual"}) item(view, n);
    view->addSeparator();
    item(view, "ViewZoomFit");

    QMenu* help = menuBar()->addMenu("&Help");
    help->setStatusTip("Help topics");
    item(help, "HelpShow", "&KDG Help");
    item(help, "HelpAbout", "&About");
    // Same order as on the menu bar, because MainMenu takes a position: 0 is File, 3 is Sheet and
    // 5 is Help.
    menus_ = {file, edit, logic, sheet, view, help};
}

void TLogicForm::CreateToolBar() {
    toolBar_ = addToolBar("ToolBar1");
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(16, 16));
    // Each inner list is one run of buttons. A separator goes before every group but the first, so
    // these seven groups get six.
    const QList<QStringList> groups{
        {"FileNew", "FileOpen1", "FileSave1"},
        {"SheetNew"},
        {"FileLogicMode"},
        {"LogicAddInput", "LogicAddAnd", "LogicAddOr", "LogicAddSetReset", "LogicAddOneShot",
         "LogicAddDelay", "LogicAddLine", "LogicAddAnyM"},
        {"LogicAddConnSource", "LogicAddConnSink"},
        {"LogicAddPushBtn", "LogicAddNot"},
        {"LogicAddMemo"}};
    for (int g = 0; g < groups.size(); ++g) {
        if (g > 0) toolBar_->addSeparator();
        for (const QString& name : groups[g]) {
            toolBar_->addAction(Action(name));
            // The toolbar makes the button when the action is added, so it can be looked up only
            // after that line.
            if (auto* button = ToolButton(name)) button->setAutoRaise(true);
        }
    }
}

void TLogicForm::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(true);
    // Panel 0 is wide because it shows the long hints; panel 1 shows the file name. The number of
    // panels is also written into the range checks of StatusPanelText and SetStatusPanelText, so
    // all of them must change together.
    const int widths[3] = {450, 50, 50};
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(bar);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        panels_[i]->setFixedWidth(widths[i]);
        bar->addWidget(panels_[i]);
    }
}

// Gives null for a name that was never added.
QAction* TLogicForm::Action(const QString& name) const { return actions_.value(name); }

QStringList TLogicForm::ActionNames() const { return actionOrder_; }

QString TLogicForm::ActionHint(const QAction* action) {
    return action ? action->property(kHintProperty).toString() : QString();
}

// Null when the action is not on the toolbar, or when the toolbar shows it with something other
// than a QToolButton.
QToolButton* TLogicForm::ToolButton(const QString& actionName) const {
    return qobject_cast<QToolButton*>(toolBar_->widgetForAction(Action(actionName)));
}

// An index outside the list gives null instead of failing.
QMenu* TLogicForm::MainMenu(int index) const { return menus_.value(index); }

QString TLogicForm::StatusPanelText(int panel) const {
    return panel >= 0 && panel < 3 ? panels_[panel]->text() : QString();
}

// A panel number outside 0 to 2 is ignored, and StatusPanelText answers it with an empty string,
// so the elements that come here through the services need no check of their own.
void TLogicForm::SetStatusPanelText(int panel, const QString& text) {
    if (panel >= 0 && panel < 3) panels_[panel]->setText(text);
}

bool TLogicForm::event(QEvent* e) {
    // Automatic hints: the long hint of whatever the pointer is over goes to panel 0.
    if (e->type() == QEvent::StatusTip) {
        SetStatusPanelText(0, static_cast<QStatusTipEvent*>(e)->tip());
        // Handled here and not passed on: QMainWindow would show the tip as a temporary message,
        // which hides the panels while it lasts. An empty tip clears panel 0 in the same way.
        return true;
    }
    if (e->type() == QEvent::Close) {
        // Exit and the close box never ask and never save; a changed diagram is kept.
        EndDesktopSession();
        return QMainWindow::event(e);
    }
    return QMainWindow::event(e);
}

void TLogicForm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Show events come again whenever the window is shown after being hidden. Without the flag
    // each one would run FormShow, whose ResetSheets frees every sheet of the open diagram.
    if (!shown_) {
        shown_ = true;
        RunCommand([this] {
            // The sheet is made before the session starts. If FormShow throws, the session is not
            // started.
            FormShow();
            StartDesktopSession();
        });
    }
}

bool TLogicForm::eventFilter(QObject* watched, QEvent* e) {
    // The client area is watched and not the window, because its size already leaves out the menu
    // bar, toolbar and status bar. The event still goes on to the base class.
    if (watched == clientArea_ && e->type() == QEvent::Resize) LayoutPageControl();
    return QMainWindow::eventFilter(watched, e);
}

void TLogicForm::LayoutPageControl() {
    // The first resize can arrive before there is a page control. One with an alignment other than
    // alClient keeps the bounds it has.
    if (PageControl1 && PageControl1->Align() == alClient)
        PageControl1->SetBounds(0, 0, clientArea_->width(), clientArea_->height());
}

// Replaces the page control with an empty one; every sheet of the old one is gone afterwards. The
// caller must then add a sheet before using the Current pointers, which are null until
// PageControl1Change finds new ones.
void TLogicForm::CreatePageControl(bool ownFont) {
    TComponent::Free(PageControl1);
    PageControl1 = nullptr;
    CurrentScrollBox = nullptr;
    CurrentLogicPanel = nullptr;
    CurrentMultiPolyline = nullptr;
    // Zero makes NextComponentName scan the names again, so numbers found in the old diagram do
    // not carry over.
    fallbackCount_ = 0;
    auto* pages = new TPageControl(this);
    pages->SetName("PageControl1");
    pages->SetAlign(alClient);
    pages->SetTabOrder(2);
    pages->SetParentFont(!ownFont);
    pages->SetVisible(true);
    pages->EmbedIn(clientArea_);
    // Stored only once it is set up, and OnChange is connected last, so setting it up cannot call
    // PageControl1Change on a half-made page control.
    PageControl1 = pages;
    LayoutPageControl();
    ConnectPageControl();
}

// The handler lives in the page control object, so this has to be called again whenever
// PageControl1 comes to point at another one.
void TLogicForm::ConnectPageControl() {
    if (PageControl1) PageControl1->OnChange = [this] { PageControl1Change(); };
}

// Returns the base with the next number, and the number runs on across all bases. In a new diagram
// with the count at 0, the first sheet's parts become TabSheet1, ScrollBox2, LogicPanel3 and
// MultiPolyline4. Each call uses up a number even if the name is then dropped.
QString TLogicForm::NextComponentName(const QString& base) {
    if (!LogicCounter) {
        // A diagram opened without its title: continue past every number its names carry.
        if (fallbackCount_ == 0 && PageControl1)
            for (TComponent* c : PageControl1->ComponentList()) {
                const QString name = c->Name();
                int digits = 0;
                while (digits < name.size() && name[name.size() - 1 - digits].isDigit()) ++digits;
                // Takes the digits at the end of the name: with TabSheet12 and LogicPanel7 the
                // maximum is 12 and the next name ends in 13. A name without digits yields an
                // empty string, which counts as 0. The scan is done once, as the count is above
                // zero from then on.
                fallbackCount_ = std::max(fallbackCount_, name.right(digits).toInt());
            }
        return base + QString::number(++fallbackCount_);
    }
    LogicCounter->SetCount(LogicCounter->Count() + 1);
    return base + QString::number(LogicCounter->Count());
}

// The title starts on the page control itself because there is no sheet yet; ResetSheets moves it
// to the first sheet's panel. With the count at 0 the first name handed out ends in 1.
void TLogicForm::CreateDiagramTitle() {
    LogicCounter = nullptr;
    auto* title = new TLogicTitle(PageControl1);
    title->SetParent(PageControl1);
    title->SetName("LogicCounter");
    title->SetCaption("New Veldrin Diagram");
    title->SetCount(0);
    title->SetVersion("2.28");
    LogicCounter = title;
}

void TLogicForm::ResetSheets() {
    // Runs from the last page down, because freeing a page shortens the list: going up from 0, the
    // page after each freed one would slip into its place and be skipped.
    for (int i = PageControl1->PageCount() - 1; i >= 0; --i) TComponent::Free(PageControl1->Pages(i));
    SheetNewExecute();
    PageControl1->ActivePage()->SetCaption("Main");
    // SheetNewExecute has just pointed CurrentLogicPanel at the new sheet's panel, so the title
    // lands on the first sheet.
    if (LogicCounter) LogicCounter->SetParent(CurrentLogicPanel);
    PageControl1Change();
}

// Adds a sheet at the end and makes it active. Its parts are nested page, scroll box, panel,
// polyline host, and PageControl1Change searches for exactly this nesting, so the two must be
// changed together.
void TLogicForm::SheetNewExecute() {
    auto* sheet = new TTabSheet(PageControl1);
    sheet->SetName(NextComponentName("TabSheet"));
    sheet->SetPageControl(PageControl1);
    sheet->SetCaption("New");
    // The new page is the last one. It has to be active before the scroll box is made, since the
    // box is placed on whichever page is active.
    PageControl1->SetActivePage(PageControl1->Pages(PageControl1->PageCount() - 1));

    auto* box = new TScrollBox(PageControl1);
    box->SetParent(PageControl1->ActivePage());
    box->SetName(NextComponentName("ScrollBox"));
    box->SetAlign(alClient);
    box->HorzScrollBar()->SetTracking(true);
    box->HorzScrollBar()->SetSmooth(true);
    box->VertScrollBar()->SetTracking(true);
    box->VertScrollBar()->SetSmooth(true);
    box->SetColor(clWhite);
    box->SetTabOrder(0);

    auto* panel = new TPanel(PageControl1);
    panel->SetParent(box);
    panel->SetName(NextComponentName("LogicPanel"));
    panel->SetCaption("");
    panel->SetColor(clWhite);
    // A fixed drawing area, usually larger than the window; the scroll box around it fills the
    // page and scrolls over it.
    panel->SetBounds(0, 0, 2500, 1900);
    panel->SetBevelInner(bvNone);
    panel->SetBevelOuter(bvNone);
    panel->SetBevelWidth(1);
    panel->SetPopupMenu(PopupMenu1);
    panel->SetTabOrder(0);

    auto* host = new TgcMultiPolyline(PageControl1);
    host->SetParent(panel);
    host->SetName(NextComponentName("MultiPolyline"));
    host->SetAlign(alClient);
    // Called again now that the sheet is complete: a change reported when the page became active
    // would have found it still empty.
    PageControl1Change();
}

// Brings everything that depends on the active sheet up to date. It may be called at any time,
// also when the page has not changed, but it drops the selection each time.
void TLogicForm::PageControl1Change() {
    if (selection_) selection_->Clear(); // a selection belongs to the sheet it was made on
    const int index = PageControl1->ActivePageIndex();
    // The first sheet is the one that carries the title, so it alone offers the caption command
    // and it cannot be deleted. With three sheets and index 2, deleting is on and the caption off;
    // at index 0 it is the reverse. Without an active page the index is -1 and both are off.
    Action("SheetEditCaption")->setEnabled(index == 0);
    Action("SheetDelete")->setEnabled(PageControl1->PageCount() >= 2 && index != 0);
    CurrentScrollBox = nullptr;
    CurrentLogicPanel = nullptr;
    TTabSheet* sheet = PageControl1->ActivePage();
    // No active page gives an empty list, so the loop is skipped and the box and panel stay null.
    // If a level holds several matches, the last one found is used.
    for (TControl* c : sheet ? sheet->ControlList() : std::vector<TControl*>()) {
        auto* box = dynamic_cast<TScrollBox*>(c);
        if (!box) continue;
        CurrentScrollBox = box;
        for (TControl* pc : box->ControlList()) {
            auto* panel = dynamic_cast<TPanel*>(pc);
            if (!panel) continue;
            CurrentLogicPanel = panel;
            for (TControl* hc : panel->ControlList())
                if (auto* host = dynamic_cast<TgcMultiPolyline*>(hc)) CurrentMultiPolyline = host;
        }
    }
    // Told last, when the Current pointers already belong to the new sheet.
    if (zoom_) zoom_->SheetChanged(); // each sheet has its own zoom
}

// The zoom commands only pass the request on; the new percentage reaches the status bar through
// the OnChange set in the constructor.
void TLogicForm::ViewZoomInExecute() { zoom_->ZoomIn(); }

void TLogicForm::ViewZoomOutExecute() { zoom_->ZoomOut(); }

void TLogicForm::ViewZoomActualExecute() { zoom_->ZoomActual(); }

void TLogicForm::ViewZoomFitExecute() { zoom_->ZoomToFit(); }

// Switches between the two modes. The button names the mode the next press leads to, so it reads
// "Design" while the logic runs. The mode is switched first, so if that throws, the button keeps
// its old face.
void TLogicForm::FileLogicModeExecute() {
    QAction* action = Action("FileLogicMode");
    if (LogicMode == lmDesign) {
        SetLogicMode(lmRun);
        action->setText("Design");
        action->setToolTip("Press to Design logic");
        action->setIcon(TActionPictures::Picture(TActionPicture::Design));
        // The picture's number is stored along with the icon, since a QIcon cannot tell which
        // picture it was made from; the two must be set together.
        action->setProperty(kPictureProperty, int(TActionPicture::Design));
    } else {
        SetLogicMode(lmDesign);
        action->setText("Run");
        action->setToolTip("Press to Run logic");
        action->setIcon(TActionPictures::Picture(TActionPicture::Run));
        action->setProperty(kPictureProperty, int(TActionPicture::Run));
    }
}

void TLogicForm::SetLogicMode(TLogicMode mode) {
    // Asking for the mode already in force does nothing, so the elements are told of real changes
    // only.
    if (mode == LogicMode) return;
    // Set before the elements are told, because they can ask for the mode through the services
    // while they react and must get the new one.
    LogicMode = mode;
    TellDiagramLogicMode(PageControl1, mode);
    if (selection_) selection_->ModeChanged();
    for (const QString& name : kModeActions) Action(name)->setEnabled(mode == lmDesign);
    // These two run after the loop, so whatever they decide about an action is not overwritten by
    // it.
    UpdateDesktopActions();
    UpdateEditActions();
}

// Sets up an untitled diagram in Design mode. LogicMode is assigned directly, not through
// SetLogicMode, as there are no elements to tell yet.
void TLogicForm::FormCreate() {
    FileName = kUntitledFileName;
    LogicMode = lmDesign;
    // Only the name without its folder is shown, as the panel is narrow.
    SetStatusPanelText(1, QFileInfo(FileName).fileName());
    OpenDialogFolder = QDir::currentPath();
    SaveDialogFolder = OpenDialogFolder;
    CreateDiagramTitle();
}

void TLogicForm::FormShow() {
    if (AboutBox) {
        AboutBox->Version->setText("Version: 2.28");
        AboutBox->VersDate->setText("Date: 12 Jul 2005");
        // A label does not grow with its text, so it is resized to keep the new text from being
        // cut off.
        AboutBox->Version->adjustSize();
        AboutBox->VersDate->adjustSize();
    }
    // Needs the title made by FormCreate, whose counter numbers the first sheet's parts.
    ResetSheets();
}

// Goes through close() so that Exit and the close box share one path: both arrive in event() as a
// Close event, which ends the session.
void TLogicForm::FileExit1Execute() { close(); }

void TLogicForm::HelpAboutExecute() {
    // Modal: the call returns only when the box is closed.
    if (AboutBox) AboutBox->exec();
}

void TLogicForm::HelpShowExecute() {
    if (!HelpText) return;
    // The help window is not modal and may already be open behind this one. show() then changes
    // nothing, and the two calls after it bring it to the front and give it the keyboard.
    HelpText->show();
    HelpText->raise();
    HelpText->activateWindow();
}

