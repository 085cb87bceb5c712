/*
 * Builds the editor's main window and keeps its controls and the text in step. User actions run
 * through Guarded or RunCommand into small handlers, which change the text through TTextAttributes
 * or TParaAttributes objects made for the moment. The editor's signals lead back to
 * SelectionChange, RichEditChange and ActionList2Update, which refresh the ruler, toolbar, status
 * bar and enabled commands. SyncingControls is set during SelectionChange so that the controls it
 * writes to do not pass their values back to the text. Ruler drags share DragOffset and
 * DraggingMarker, set on mouse down and used until mouse up.
 */
#include "TMainForm.h"

#include "CommandRunner.h"
#include "DocumentUnits.h"
#include "EAbort.h"
#include "EError.h"
#include "Format.h"
#include "Hints.h"
#include "LanguageModules.h"
#include "ScrivetTexts.h"
#include "TParaAttributes.h"
#include "TPrompter.h"
#include "TRichTextFile.h"
#include "TRuler.h"
#include "TRulerMarker.h"
#include "TTextAttributes.h"
#include "ToolbarPictures.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

using namespace ScrivetTexts;

namespace {

// Returns the paths of local files only; web links are left out and null data gives an empty list.
// Callers take an empty list to mean that the drag is not a file drop.
QStringList LocalFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    return paths;
}

} // namespace

// The order of the steps matters: the menus and the toolbar place actions that CreateActions has
// made, and the editor is connected only after the toolbar and status panels exist, because its
// signals lead to code that writes to them.
TMainForm::TMainForm(QWidget* parent, const QString& programFile, const QLocale& locale)
    : QMainWindow(parent),
      ProgramFile(programFile.isEmpty() ? QCoreApplication::applicationFilePath() : programFile) {
    setObjectName("MainForm");
    setWindowTitle(kApplicationTitle);
    move(174, 107);

    Editor = new QTextEdit(this);
    Editor->setObjectName("Editor");
    Editor->setAcceptRichText(true);
    Editor->setAcceptDrops(true);
    // Drag and drop events over the text arrive at the viewport, not at the QTextEdit itself, so
    // eventFilter has to watch the viewport.
    Editor->viewport()->installEventFilter(this);
    Ruler = new TRuler(this);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Ruler);
    layout->addWidget(Editor);
    setCentralWidget(central);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    ConnectEditor();
    // The designed width, or the toolbar's when its pictures and fields need more; a window
    // manager may choose otherwise.
    resize(std::max(kDesignedWidth, StandardToolBar->sizeHint().width()), kDesignedHeight);

    // The three markers share the press and move handlers. Only the release differs, since each
    // marker stands for another indent, and the marker's address tells which one it is.
    for (TRulerMarker* marker : {Ruler->FirstInd, Ruler->LeftInd, Ruler->RightInd}) {
        marker->SetHandlers([this](TRulerMarker& m, int x) { RulerItemMouseDown(m, x); },
                            [this](TRulerMarker& m, int x) { RulerItemMouseMove(m, x); },
                            [this](TRulerMarker& m, int) {
                                if (&m == Ruler->FirstInd)
                                    FirstIndMouseUp();
                                else if (&m == Ruler->LeftInd)
                                    LeftIndMouseUp();
                                else
                                    RightIndMouseUp();
                            });
    }

    // The right marker is placed from the ruler's right edge, so a new width means placing it
    // again.
    connect(Ruler, &TRuler::Resized, this, Guarded([this] { SelectionChange(); }));

    // FormCreate.
    ShowDocumentName(LoadStr(kUntitled));
    FillFontList();
    BuildRuler();
    ApplyEditMargins();
    const QFont font = QApplication::font();
    Editor->document()->setDefaultFont(font);
    // The document is still empty, so these attributes are the ones that typing starts with.
    // pointSize() is -1 for a font sized in pixels, and 8 points are used then.
    TTextAttributes attributes = ActiveTextAttributes();
    attributes.SetName(font.family());
    attributes.SetSize(font.pointSize() > 0 ? font.pointSize() : 8);
    // The setup above must not appear as something the user can undo or is asked to save.
    Editor->document()->clearUndoRedoStacks();
    Editor->document()->setModified(false);
    SelectionChange();
    ActionList2Update();
    Editor->setFocus();
    // The user's language, when the program has a module for it.
    const int userLocale = LocaleNumber(locale);
    // When no item carries the locale's number, no switch happens at startup.
    for (QAction* item : {LanguageEnglish, LanguageFrench, LanguageGerman})
        if (item->data().toInt() == userLocale) RunCommand([&] { SwitchLanguage(item); });
}

TMainForm::~TMainForm() = default;

// The owner becomes the action's parent and deletes it. The object name is the key by which
// TAsInheritedReader looks up objects in a window, so renaming an action breaks descriptions that
// mention it.
static QAction* MakeAction(QObject* owner, const char* name, const QString& caption,
                           const QString& hint, const QKeySequence& shortcut) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    if (!hint.isEmpty()) SetHint(action, hint);
    action->setShortcut(shortcut);
    return action;
}

void TMainForm::CreateActions() {
    FileNewCmd =
        MakeAction(this, "FileNewCmd", "&New", "Create a new file", QKeySequence("Ctrl+N"));
    FileOpenCmd = MakeAction(this, "FileOpenCmd", "&Open...", "Open an existing file",
                             QKeySequence("Ctrl+O"));
    FileSaveCmd =
        MakeAction(this, "FileSaveCmd", "&Save", "Save current file", QKeySequence("Ctrl+S"));
    FileSaveAsCmd =
        MakeAction(this, "FileSaveAsCmd", "Save &As...", "Save current file under a new name", {});
    FilePrintCmd =
        MakeAction(this, "FilePrintCmd", "&Print", "Print current file", QKeySequence("Ctrl+P"));
    FileExitCmd =
        MakeAction(this, "FileExitCmd", "E&xit", "Exit this application", QKeySequence("Alt+X"));
    EditUndoCmd =
        MakeAction(this, "EditUndoCmd", "&Undo", "Undo the last action", QKeySequence("Ctrl+Z"));
    EditCutCmd =
        MakeAction(this, "EditCutCmd", "Cu&t", "Delete selected item", QKeySequence("Ctrl+X"));
    EditCopyCmd = MakeAction(this, "EditCopyCmd", "&Copy", "Copy selected item to clipboard",
                             QKeySequence("Ctrl+C"));
    EditPasteCmd = MakeAction(this, "EditPasteCmd", "&Paste", "Paste contents of clipboard",
                              QKeySequence("Ctrl+V"));
    EditFontCmd = MakeAction(this, "EditFontCmd", "&Font...", {}, {});
    LanguageEnglish =
        MakeAction(this, "LanguageEnglish", "&English", "Switch translation to English", {});
    LanguageFrench =
        MakeAction(this, "LanguageFrench", "&French", "Switch translation to French", {});
    LanguageGerman =
        MakeAction(this, "LanguageGerman", "&German", "Switch translation to German", {});
    // These numbers are compared with LocaleNumber in the constructor to find the item for the
    // user's language.
    LanguageEnglish->setData(1033);
    LanguageFrench->setData(1036);
    LanguageGerman->setData(1031);
    HelpAboutCmd = MakeAction(this, "HelpAboutCmd", "&About...", "Show program information", {});

    // Pairs each action with its method so that one loop can connect them all. A new plain command
    // needs only a line here; those that pass an argument are connected separately below.
    const std::pair<QAction*, void (TMainForm::*)()> handlers[] = {
        {FileNewCmd, &TMainForm::FileNew},     {FileOpenCmd, &TMainForm::FileOpen},
        {FileSaveCmd, &TMainForm::FileSave},   {FileSaveAsCmd, &TMainForm::FileSaveAs},
        {FilePrintCmd, &TMainForm::FilePrint}, {FileExitCmd, &TMainForm::FileExit},
        {EditUndoCmd, &TMainForm::EditUndo},   {EditCutCmd, &TMainForm::EditCut},
        {EditCopyCmd, &TMainForm::EditCopy},   {EditPasteCmd, &TMainForm::EditPaste},
        {EditFontCmd, &TMainForm::SelectFont},
    };
    for (const auto& [action, method] : handlers) {
        // A copy to capture: clang does not capture structured bindings.
        const auto handler = method;
        connect(action, &QAction::triggered, this,
                Guarded([this, handler] { (this->*handler)(); }));
        // The window itself holds the action too, so its shortcut does not depend on a menu or
        // toolbar containing it.
        addAction(action);
    }
    connect(HelpAboutCmd, &QAction::triggered, this, Guarded([this] { HelpAbout(); }));
    for (QAction* item : {LanguageEnglish, LanguageFrench, LanguageGerman})
        connect(item, &QAction::triggered, this,
                [this, item] { RunCommand([&] { SwitchLanguage(item); }); });

    // The formatting toggles of the toolbar.
    auto toggle = [this](const char* name, const QString& text, const QString& hint) {
        // A checkable action changes its state before it emits triggered, so the click handlers
        // read isChecked() as the new state the user wants.
        QAction* action = MakeAction(this, name, text, hint, {});
        action->setCheckable(true);
        return action;
    };
    BoldButton = toggle("BoldButton", "B", "Bold");
    ItalicButton = toggle("ItalicButton", "I", "Italic");
    UnderlineButton = toggle("UnderlineButton", "U", "Underline");
    QFont bold = BoldButton->font();
    bold.setBold(true);
    BoldButton->setFont(bold);
    QFont italic = ItalicButton->font();
    italic.setItalic(true);
    ItalicButton->setFont(italic);
    QFont underline = UnderlineButton->font();
    underline.setUnderline(true);
    UnderlineButton->setFont(underline);
    LeftAlign = toggle("LeftAlign", "Left", "Align Left");
    CenterAlign = toggle("CenterAlign", "Center", "Center");
    RightAlign = toggle("RightAlign", "Right", "Align Right");
    // The data is an index into kAlignments in AlignButtonClick, where right comes before centre.
    // It is therefore not the order of the buttons: Center has 2 and Right has 1.
    LeftAlign->setData(0);
    CenterAlign->setData(2);
    RightAlign->setData(1);
    AlignGroup = new QActionGroup(this);
    // Checking one alignment unchecks the other two, which SelectionChange relies on when it
    // checks a single button.
    AlignGroup->setExclusive(true);
    for (QAction* action : {LeftAlign, CenterAlign, RightAlign})
        AlignGroup->addAction(action);
    LeftAlign->setChecked(true);
    BulletsButton = toggle("BulletsButton", "Bullets", "Bullets|Enter bullet mode");

    // triggered follows a user's click but not setChecked, so SelectionChange can set these
    // buttons without starting their handlers.
    connect(BoldButton, &QAction::triggered, this, Guarded([this] { BoldButtonClick(); }));
    connect(ItalicButton, &QAction::triggered, this, Guarded([this] { ItalicButtonClick(); }));
    connect(UnderlineButton, &QAction::triggered, this,
            Guarded([this] { UnderlineButtonClick(); }));
    connect(BulletsButton, &QAction::triggered, this, Guarded([this] { BulletsButtonClick(); }));
    connect(AlignGroup, &QActionGroup::triggered, this,
            [this](QAction* button) { RunCommand([&] { AlignButtonClick(button); }); });
}

void TMainForm::CreateMenus() {
    menuBar()->setObjectName("MainMenu");
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("miFile");
    file->addActions({FileNewCmd, FileOpenCmd, FileSaveCmd, FileSaveAsCmd});
    file->addSeparator();
    file->addAction(FilePrintCmd);
    file->addSeparator();
    file->addAction(FileExitCmd);
    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->setObjectName("miEdit");
    edit->addAction(EditUndoCmd);
    edit->addSeparator();
    edit->addActions({EditCutCmd, EditCopyCmd, EditPasteCmd});
    edit->addSeparator();
    edit->addAction(EditFontCmd);
    QMenu* language = menuBar()->addMenu("&Language");
    language->setObjectName("miLanguage");
    for (QAction* item : {LanguageEnglish, LanguageFrench, LanguageGerman}) {
        item->setCheckable(true);
        language->addAction(item);
    }
    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("miHelp");
    help->addAction(HelpAboutCmd);
}

void TMainForm::CreateToolBar() {
    StandardToolBar = addToolBar("StandardToolBar");
    StandardToolBar->setObjectName("StandardToolBar");
    StandardToolBar->setMovable(false);
    StandardToolBar->setContentsMargins(4, 2, 2, 2);
    StandardToolBar->setIconSize(QSize(16, 16));
    StandardToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const std::pair<QAction*, TToolbarPicture> pictures[] = {
        {FileNewCmd, TToolbarPicture::New},
        {FileOpenCmd, TToolbarPicture::Open},
        {FileSaveCmd, TToolbarPicture::Save},
        {FilePrintCmd, TToolbarPicture::Print},
        {EditCutCmd, TToolbarPicture::Cut},
        {EditCopyCmd, TToolbarPicture::Copy},
        {EditPasteCmd, TToolbarPicture::Paste},
        {EditUndoCmd, TToolbarPicture::Undo},
        {BoldButton, TToolbarPicture::Bold},
        {ItalicButton, TToolbarPicture::Italic},
        {UnderlineButton, TToolbarPicture::Underline},
        {LeftAlign, TToolbarPicture::AlignLeft},
        {CenterAlign, TToolbarPicture::AlignCenter},
        {RightAlign, TToolbarPicture::AlignRight},
        {BulletsButton, TToolbarPicture::Bullets},
    };
    // The icon belongs to the action, not to a toolbar button, so it is set once for every place
    // that shows the action.
    for (const auto& [action, picture] : pictures)
        action->setIcon(ToolbarIcon(picture));
    StandardToolBar->addActions({FileNewCmd, FileOpenCmd, FileSaveCmd, FilePrintCmd});
    StandardToolBar->addSeparator();
    StandardToolBar->addActions({EditCutCmd, EditCopyCmd, EditPasteCmd, EditUndoCmd});
    StandardToolBar->addSeparator();

    FontName = new QComboBox(StandardToolBar);
    FontName->setObjectName("FontName");
    FontName->setEditable(true);
    // A typed name is not added to the list, which thus keeps only the entries from FillFontList.
    // FontNameChange accepts nothing but an index into that list.
    FontName->setInsertPolicy(QComboBox::NoInsert);
    FontName->setFixedWidth(173);
    FontName->setMaxVisibleItems(10);
    SetHint(FontName, "Font Name|Select font name");
    StandardToolBar->addWidget(FontName);
    StandardToolBar->addSeparator();

    FontSize = new QLineEdit(StandardToolBar);
    FontSize->setObjectName("FontSize");
    FontSize->setFixedWidth(34);
    SetHint(FontSize, "Font Size|Select font size");
    FontSize->installEventFilter(this);
    auto* upDown = new QWidget(StandardToolBar);
    upDown->setObjectName("UpDown1");
    auto* upDownLayout = new QVBoxLayout(upDown);
    upDownLayout->setContentsMargins(0, 0, 0, 0);
    upDownLayout->setSpacing(0);
    UpDown1Up = new QToolButton(upDown);
    UpDown1Up->setArrowType(Qt::UpArrow);
    UpDown1Down = new QToolButton(upDown);
    UpDown1Down->setArrowType(Qt::DownArrow);
    // Holding a button down repeats its click, and so its step. Without a focus policy, a click
    // leaves the keyboard focus where it was.
    for (QToolButton* button : {UpDown1Up, UpDown1Down}) {
        button->setFixedSize(16, 11);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        upDownLayout->addWidget(button);
    }
    StandardToolBar->addWidget(FontSize);
    StandardToolBar->addWidget(upDown);
    StandardToolBar->addSeparator();
    StandardToolBar->addActions({BoldButton, ItalicButton, UnderlineButton});
    StandardToolBar->addSeparator();
    StandardToolBar->addActions({LeftAlign, CenterAlign, RightAlign});
    StandardToolBar->addSeparator();
    StandardToolBar->addAction(BulletsButton);

    // activated is emitted for a choice by the user, not for setCurrentIndex, so showing the font
    // at the cursor does not apply it again.
    connect(FontName, &QComboBox::activated, this,
            [this](int index) { RunCommand([&] { FontNameChange(index); }); });
    // A typed name reaches FontNameChange when Enter confirms it (see eventFilter).
    FontName->lineEdit()->installEventFilter(this);
    // textChanged is also emitted when the program sets the text. UpDown1Click depends on that to
    // apply its new size, while SelectionChange has to hold it off with SyncingControls.
    connect(FontSize, &QLineEdit::textChanged, this, Guarded([this] { FontSizeChange(); }));
    connect(UpDown1Up, &QToolButton::clicked, this, Guarded([this] { UpDown1Click(1); }));
    connect(UpDown1Down, &QToolButton::clicked, this, Guarded([this] { UpDown1Click(-1); }));
}

void TMainForm::CreateStatusBar() {
    statusBar()->setObjectName("StatusBar");
    const int widths[] = {120, 60, 50};
    for (int i = 0; i < 3; ++i) {
        StatusPanels[i] = new QLabel(statusBar());
        StatusPanels[i]->setFixedWidth(widths[i]);
        StatusPanels[i]->setFrameShape(QFrame::Panel);
        StatusPanels[i]->setFrameShadow(QFrame::Sunken);
        statusBar()->addWidget(StatusPanels[i]);
    }
    StatusPanels[1]->setAlignment(Qt::AlignCenter);
}

void TMainForm::ConnectEditor() {
    // Both signals are needed: the cursor can move without a change of format, and the format can
    // change while the cursor stays in place.
    connect(Editor, &QTextEdit::cursorPositionChanged, this,
            Guarded([this] { SelectionChange(); }));
    connect(Editor, &QTextEdit::currentCharFormatChanged, this,
            Guarded([this] { SelectionChange(); }));
    connect(Editor, &QTextEdit::textChanged, this, Guarded([this] { RichEditChange(); }));
    // One callable serves every signal that can change whether a command is available. The
    // clipboard is among them because another program can change what may be pasted while the
    // editor is untouched.
    const auto update = Guarded([this] { ActionList2Update(); });
    connect(Editor, &QTextEdit::selectionChanged, this, update);
    connect(Editor, &QTextEdit::undoAvailable, this, update);
    connect(Editor, &QTextEdit::copyAvailable, this, update);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, update);
}

// Made anew on each call and tied to the editor, so callers need not keep one in step with the
// cursor.
TTextAttributes TMainForm::ActiveTextAttributes() {
    return TTextAttributes(*Editor);
}

TParaAttributes TMainForm::Paragraph() {
    return TParaAttributes(*Editor);
}

// ---- Window events ----

bool TMainForm::event(QEvent* event) {
    // Hints from actions and widgets arrive as status tip events. Returning true ends the handling
    // here, so QMainWindow does not show the tip a second time in its own way.
    if (event->type() == QEvent::StatusTip) {
        RunCommand([&] { ShowHint(static_cast<QStatusTipEvent*>(event)->tip()); });
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window can be shown again after being hidden. The flag keeps FormShow, and with it the
    // opening of the file from the command line, to the first time.
    if (shown_) return;
    shown_ = true;
    RunCommand([this] { FormShow(); });
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // FormCloseQuery: the window stays open when the question is cancelled or the save fails.
    if (RunCommand([this] { ConfirmDiscard(); }))
        event->accept();
    else
        event->ignore();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Cheap on an ordinary resize, because ApplyEditMargins returns at once when the margins are
    // already in place.
    RunCommand([this] { ApplyEditMargins(); });
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    // A drag left unaccepted here gets no drop event, so the window takes only drags with at least
    // one local file.
    if (!LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const QStringList paths = LocalFiles(event->mimeData());
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    RunCommand([&] { FilesDropped(paths); });
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FontSize && event->type() == QEvent::KeyPress) {
        // UpDown1's arrow keys act in the field it is attached to.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            RunCommand([&] { UpDown1Click(key == Qt::Key_Up ? 1 : -1); });
            // The key is used up here; the field does not see it as well.
            return true;
        }
    }
    if (watched == FontName->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A name that selects no entry gives the out-of-bounds message, once per Enter.
            const int index = FontName->findText(FontName->currentText(), Qt::MatchFixedString);
            // The match ignores case, so typing "arial" selects the entry "Arial" and shows its
            // spelling. With no match, index is -1 and goes on to FontNameChange, which throws.
            if (index >= 0) FontName->setCurrentIndex(index);
            RunCommand([&] { FontNameChange(index); });
            // Keeps Enter from the combo box, whose own handling could otherwise apply the name
            // again.
            return true;
        }
    }
    // Files dropped onto the editor open like files dropped onto the window; other drops (text
    // dragged within the document) stay the editor's.
    if (watched == Editor->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        // The moves need accepting as well as the entry, or the editor would decide on them
        // itself. One cast serves both, since QDragEnterEvent derives from QDragMoveEvent.
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (LocalFiles(drag->mimeData()).isEmpty()) break;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList paths = LocalFiles(drop->mimeData());
            if (paths.isEmpty()) break;
            drop->acceptProposedAction();
            RunCommand([&] { FilesDropped(paths); });
            return true;
        }
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Runs once, on the first show, so CommandLine has to be filled before that. Only its first entry
// is considered, and one that is missing or names a folder is passed over without a message.
void TMainForm::FormShow() {
    ShowCaretPosition();
    setAcceptDrops(true);
    RichEditChange();
    Editor->setFocus();
    if (!CommandLine.isEmpty() && QFileInfo(CommandLine.constFirst()).isFile())
        OpenDocument(CommandLine.constFirst());
}

void TMainForm::ShowHint(const QString& hint) {
    // A hint takes the whole status bar; without one its three panels come back.
    if (hint.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(hint);
}

// ---- Showing the state ----

void TMainForm::ShowDocumentName(const QString& name) {
    DocumentName = name;
    // The title shows only the last part of the path; DocumentName keeps the name as given. For
    // "/home/docs/a.rtf" the title contains "a.rtf".
    setWindowTitle(
        Format(LoadStr(kCaptionFormat), {QFileInfo(name).fileName(), kApplicationTitle}));
}

// Compares with the text LoadStr gives now, so the answer holds only while that text equals the
// one stored as DocumentName. Code that changes the loaded texts has to keep the two equal.
bool TMainForm::IsUntitled() const {
    return DocumentName == LoadStr(kUntitled);
}

void TMainForm::FillFontList() {
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    // Filling an emptied combo box selects its first entry, which need not be the font in use. The
    // constructor calls SelectionChange afterwards to show the right name.
    FontName->clear();
    FontName->addItems(families);
}

void TMainForm::BuildRuler() {
    Ruler->SetCaption(QString("\t|").repeated(100));
}

void TMainForm::ApplyEditMargins() {
    QTextDocument* document = Editor->document();
    QTextFrameFormat format = document->rootFrame()->frameFormat();
    // Besides saving work, this return protects the undo history: without it, each resize of the
    // window would go on to clear the undo stacks below.
    if (format.leftMargin() == kGutter && format.rightMargin() == kGutter &&
        format.topMargin() == 0 && format.bottomMargin() == 0)
        return;
    // Setting the frame format counts as an edit of the document, so the flag is kept here and put
    // back at the end.
    const bool modified = document->isModified();
    format.setLeftMargin(kGutter);
    format.setRightMargin(kGutter);
    format.setTopMargin(0);
    format.setBottomMargin(0);
    document->rootFrame()->setFrameFormat(format);
    // Only a fresh document gets its margins: nothing to undo yet.
    document->clearUndoRedoStacks();
    document->setModified(modified);
}

// Shows where the selection starts, counted from 1. A selection starting at position 45 in a block
// that begins at 40 is in column 6. The line number counts paragraphs, so lines wrapped on screen
// do not raise it.
void TMainForm::ShowCaretPosition() {
    const int start = Editor->textCursor().selectionStart();
    const QTextBlock block = Editor->document()->findBlock(start);
    const QString text =
        Format(LoadStr(kCaretPosition), {block.blockNumber() + 1, start - block.position() + 1});
    if (text == shownCaretPosition_) return;
    shownCaretPosition_ = text;
    StatusPanels[0]->setText(text);
}

void TMainForm::RichEditChange() {
    ShowModifiedState(Editor->document()->isModified());
}

void TMainForm::ShowModifiedState(bool modified) {
    StatusPanels[1]->setText(modified ? LoadStr(kModified) : QString());
}

// Copies the state at the cursor into the ruler, toolbar and status bar. Handlers also call it
// after a change of their own, so that the controls show what the text really took.
void TMainForm::SelectionChange() {
    // Setting the size field below emits textChanged. Without this flag FontSizeChange would write
    // the shown size back to the text. The old value returns on every way out, an exception
    // included, so nested calls work too.
    const QScopedValueRollback syncing(SyncingControls, true);
    TParaAttributes paragraph = Paragraph();
    const int firstIndent = paragraph.FirstIndent();
    const int leftIndent = paragraph.LeftIndent();
    const int rightIndent = paragraph.RightIndent();
    // Turns an indent into a marker position; FirstIndMouseUp does the reverse. The 4 shifts the
    // marker left of the point it marks: with an indent of 0, its left edge is at kGutter - 4.
    Ruler->FirstInd->move(static_cast<int>(firstIndent * kRulerScale) - 4 + kGutter,
                          Ruler->FirstInd->y());
    // The left indent is stored relative to the first indent, so the marker stands at their sum: a
    // first indent of 10 and a left indent of 20 place it at 30, before scaling.
    Ruler->LeftInd->move(static_cast<int>((leftIndent + firstIndent) * kRulerScale) - 4 + kGutter,
                         Ruler->LeftInd->y());
    // Measured from the right edge, so a larger indent moves the marker to the left.
    Ruler->RightInd->move(Ruler->width() - 6 -
                              static_cast<int>((rightIndent + kGutter) * kRulerScale),
                          Ruler->RightInd->y());

    TTextAttributes attributes = ActiveTextAttributes();
    BoldButton->setChecked(attributes.Bold());
    ItalicButton->setChecked(attributes.Italic());
    UnderlineButton->setChecked(attributes.Underline());
    BulletsButton->setChecked(paragraph.Bullets());

    const QString size = QString::number(attributes.Size());
    // setText would move the field's cursor to the end, so a field that already shows the size is
    // left alone. This matters while the user is typing there.
    if (FontSize->text() != size) FontSize->setText(size);
    const QString name = attributes.Name();
    if (name != shownFontName_ || FontName->currentText() != name) {
        shownFontName_ = name;
        // A font that is not in the list gives -1. The selected entry then stays, and the line
        // after next still shows the font's name.
        const int index = FontName->findText(name, Qt::MatchFixedString);
        if (index >= 0) FontName->setCurrentIndex(index);
        // Has to come after setCurrentIndex, which replaces the text in the field.
        FontName->setEditText(name);
    }

    const Qt::Alignment alignment = paragraph.Alignment();
    // Justified text has no button of its own, so it leaves the checked one as it was.
    if (alignment & Qt::AlignHCenter)
        CenterAlign->setChecked(true);
    else if (alignment & Qt::AlignRight)
        RightAlign->setChecked(true);
    else if (!(alignment & Qt::AlignJustify))
        LeftAlign->setChecked(true);
    ShowCaretPosition();
}

void TMainForm::ActionList2Update() {
    const bool selection = Editor->textCursor().hasSelection();
    EditCutCmd->setEnabled(selection);
    EditCopyCmd->setEnabled(selection);
    EditUndoCmd->setEnabled(Editor->document()->isUndoAvailable());
    EditPasteCmd->setEnabled(Editor->canPaste());
}

// ---- Editing ----

void TMainForm::EditUndo() {
    Editor->undo();
}

void TMainForm::EditCut() {
    Editor->cut();
}

void TMainForm::EditCopy() {
    Editor->copy();
}

void TMainForm::EditPaste() {
    Editor->paste();
}

// ---- Character and paragraph formatting ----

void TMainForm::BoldButtonClick() {
    if (SyncingControls) return;
    ActiveTextAttributes().SetBold(BoldButton->isChecked());
}

void TMainForm::ItalicButtonClick() {
    if (SyncingControls) return;
    ActiveTextAttributes().SetItalic(ItalicButton->isChecked());
}

void TMainForm::UnderlineButtonClick() {
    if (SyncingControls) return;
    ActiveTextAttributes().SetUnderline(UnderlineButton->isChecked());
}

void TMainForm::FontNameChange(int itemIndex) {
    if (SyncingControls) return;
    // Valid indexes run from 0 to count() - 1. The -1 of an unknown typed name ends here as an
    // error.
    if (itemIndex < 0 || itemIndex >= FontName->count())
        throw EError(Format(LoadStr(kListIndexOutOfBounds), {itemIndex}));
    ActiveTextAttributes().SetName(FontName->itemText(itemIndex));
}

void TMainForm::FontSizeChange() {
    if (SyncingControls) return;
    const QString text = FontSize->text();
    bool ok = false;
    // Blanks around the number are allowed, so " 12 " gives 12. An empty field is not a number and
    // throws, as letters do.
    const int size = text.trimmed().toInt(&ok);
    if (!ok) throw EError(Format(LoadStr(kNotAnInteger), {text}));
    // A font has at least one point; 0, the bottom of UpDown1's range, leaves the size alone.
    if (size > 0) ActiveTextAttributes().SetSize(size);
}

// Changes only the field; the textChanged signal then carries the size to the text through
// FontSizeChange. With "12" shown, a step of 1 writes "13".
void TMainForm::UpDown1Click(int step) {
    bool ok = false;
    int position = FontSize->text().trimmed().toInt(&ok);
    // When the field holds no number, the step starts from the size of the text itself.
    if (!ok) position = ActiveTextAttributes().Size();
    // A step beyond either end gives the limit again. If the field already shows it, setText emits
    // no signal and the text is left alone.
    position = std::clamp(position + step, kUpDownMin, kUpDownMax);
    FontSize->setText(QString::number(position));
}

// The dialog starts from the current attributes, and the text changes only when it returns true.
// The controls are refreshed in either case, and the focus goes back to the editor.
void TMainForm::SelectFont() {
    TTextAttributes attributes = ActiveTextAttributes();
    QFont font(attributes.Name(), attributes.Size());
    font.setBold(attributes.Bold());
    font.setItalic(attributes.Italic());
    font.setUnderline(attributes.Underline());
    if (Prompter().FontDialog(font)) attributes.Assign(font);
    SelectionChange();
    Editor->setFocus();
}

void TMainForm::AlignButtonClick(QAction* button) {
    if (SyncingControls) return;
    // The order must match the data given to the alignment actions in CreateActions: 0 is left, 1
    // is right, 2 is centre.
    static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignRight,
                                                    Qt::AlignHCenter};
    Paragraph().SetAlignment(kAlignments[button->data().toInt()]);
}

void TMainForm::BulletsButtonClick() {
    if (SyncingControls) return;
    Paragraph().SetBullets(BulletsButton->isChecked());
}

// ---- Ruler ----

void TMainForm::RulerItemMouseDown(TRulerMarker& marker, int x) {
    // Centres the marker under the pointer, x being relative to the marker. With a width of 10 at
    // position 100, a press at x = 2 gives an offset of 5 and moves the marker to 97, so its
    // middle is at 102, where the pointer is.
    DragOffset = marker.width() / 2;
    marker.move(marker.x() + x - DragOffset, marker.y());
    DraggingMarker = true;
}

void TMainForm::RulerItemMouseMove(TRulerMarker& marker, int x) {
    // The marker has moved since the last event, and x is relative to its new place. From 97, x =
    // 12 with an offset of 5 gives 104, which puts the middle at 109, under the pointer again.
    if (DraggingMarker) marker.move(marker.x() + x - DragOffset, marker.y());
}

void TMainForm::FirstIndMouseUp() {
    DraggingMarker = false;
    // DragOffset turns the marker's left edge back into its middle, and the gutter and scale are
    // then taken out. The cast drops any fraction.
    Paragraph().SetFirstIndent(
        static_cast<int>((Ruler->FirstInd->x() + DragOffset - kGutter) / kRulerScale));
    // The left indent counts from the first indent, so it has to be worked out again from its
    // marker. With that marker at 30 and a first indent going from 10 to 15, the left indent
    // becomes 15 instead of 20.
    LeftIndMouseUp();
}

void TMainForm::LeftIndMouseUp() {
    DraggingMarker = false;
    TParaAttributes paragraph = Paragraph();
    // Takes the first indent off the marker's position, the reverse of the sum in SelectionChange.
    // The result is negative when the marker stands to the left of the first indent.
    paragraph.SetLeftIndent(
        static_cast<int>((Ruler->LeftInd->x() + DragOffset - kGutter) / kRulerScale) -
        paragraph.FirstIndent());
    // Places the markers again from the stored whole numbers, so they show the indents in effect
    // and not the exact spot of the release.
    SelectionChange();
}

void TMainForm::RightIndMouseUp() {
    DraggingMarker = false;
    // Measures from the ruler's right edge, so dragging to the left makes the indent larger. With
    // a width of 600, the marker at 500 and an offset of 5, the distance is 600 - 500 + 5 - 2 =
    // 103, which is divided by the scale before 12 is taken off. The constants belong with those
    // in SelectionChange that place this marker; change them together.
    Paragraph().SetRightIndent(
        static_cast<int>((Ruler->width() - Ruler->RightInd->x() + DragOffset - 2) / kRulerScale) -
        12);
    SelectionChange();
}
