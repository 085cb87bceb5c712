/*
 * Shows the published properties and events of a component tree in a grid, where they can be
 * edited in place, stepped into and saved as text. The object on view is found afresh by
 * CurrentObject, which starts at base_ and follows steps_. Choosing a list entry runs
 * ObjectChange, TabChange and FillGrid; selecting a row runs SelectCell and OpenEditor, and
 * CommitEditor writes an open edit back before another row or object is shown. UpdateCommands
 * derives menus, buttons and timer from the state flags. When a shown component goes away,
 * ComponentRemoved drops the pointers and queues a return to the root.
 */
#include "TLogicOIForm.h"

#include "Colors.h"
#include "CommandRunner.h"
#include "EComponentError.h"
#include "EError.h"
#include "TCollection.h"
#include "TControl.h"
#include "TControlProps.h"
#include "TInspectorLink.h"
#include "TPopupMenu.h"
#include "TPrompter.h"
#include "TWinControl.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QStringListModel>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {
constexpr int kColumnWidth = 100;
constexpr int kRowHeight = 16;
// The tab numbers follow the order of the addTab calls in CreateControls; the two must change
// together.
constexpr int kPropertiesTab = 0;
constexpr int kEventsTab = 1;
constexpr char kCaption[] = "Runtime Object Inspector";
constexpr char kVersion[] = "1.2";
constexpr char kCredit[] = "published-property inspector of the Veldrin component layer";
// Day 0 of the numbers that date and time properties hold.
const QDateTime kDateOrigin(QDate(1899, 12, 30), QTime(0, 0));

// This form is the text of the list entries, the sort key in FillObjects and what SelectObject
// looks for; NamePartOf splits it again at the colon.
QString EntryText(const TComponent* c) {
    return c->Name() + " :" + c->ClassName();
}

// An entry's name part: the text before the ":" minus the blank in front of it.
QString NamePartOf(const QString& text) {
    // "Button1 :TButton" has its colon at 8, so the left part is "Button1 " and loses its blank.
    // Text without a colon is taken whole.
    const int colon = text.indexOf(':');
    QString name = colon < 0 ? text : text.left(colon);
    if (name.endsWith(' ')) name.chop(1);
    return name;
}

// Popup menus, their items and timers are no objects of the diagram to inspect.
bool Skipped(const TComponent* c) {
    return c->InheritsFrom(TPopupMenu::StaticClass()) || c->ClassInfo().InheritsFrom("TMenuItem") ||
           c->ClassInfo().InheritsFrom("TTimer");
}

bool IsDateType(const QString& type) {
    return type == "TDate" || type == "TDateTime" || type == "TTime";
}

QString DateText(const QString& type, double value) {
    // The value counts days, of 86400000 milliseconds each. The cast cuts towards zero, so half a
    // millisecond is added away from zero first to round to the nearest one. 1.5 gives 129600000
    // ms, shown as 1899-12-31 12:00:00.
    const QDateTime t = kDateOrigin.addMSecs(qint64(value * 86400000.0 + (value < 0 ? -0.5 : 0.5)));
    if (type == "TDate") return t.date().toString("yyyy-MM-dd");
    if (type == "TTime") return t.time().toString("HH:mm:ss");
    return t.toString("yyyy-MM-dd HH:mm:ss");
}

// Reads the three formats that DateText writes. A time is placed on day 0, which makes its number
// a plain fraction of a day: "12:00:00" gives 0.5.
std::optional<double> DateValue(const QString& type, const QString& text) {
    const QString t = text.trimmed();
    QDateTime when;
    if (type == "TDate")
        when = QDateTime(QDate::fromString(t, "yyyy-MM-dd"), QTime(0, 0));
    else if (type == "TTime")
        when = QDateTime(kDateOrigin.date(), QTime::fromString(t, "HH:mm:ss"));
    else
        when = QDateTime::fromString(t, "yyyy-MM-dd HH:mm:ss");
    if (!when.isValid()) return std::nullopt;
    return double(kDateOrigin.msecsTo(when)) / 86400000.0;
}

// A key combination as the 16-bit number shortcut properties hold: the key code with $2000 for
// Shift, $4000 for Ctrl and $8000 for Alt.
int ShortCutValue(const QKeySequence& keys) {
    if (keys.isEmpty()) return 0;
    // A key sequence can hold several combinations; the number has room for one, so the first is
    // taken.
    const QKeyCombination k = keys[0];
    int key = int(k.key());
    // Must come before the mask: Qt's F1 is 0x01000030, which the mask would cut to 0x30, the
    // digit 0. Mapped first, F1 to F24 become $70 to $87, and Ctrl+Shift+F1 ends as $6070.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) key = 0x70 + key - Qt::Key_F1;
    key &= 0xFF;
    const Qt::KeyboardModifiers mods = k.keyboardModifiers();
    if (mods & Qt::ShiftModifier) key |= 0x2000;
    if (mods & Qt::ControlModifier) key |= 0x4000;
    if (mods & Qt::AltModifier) key |= 0x8000;
    return key;
}

// The way back from ShortCutValue: $4053 has the key code $53, the letter S, and the Ctrl bit, so
// it gives Ctrl+S. A zero key code gives an empty sequence even when modifier bits are set.
QKeySequence ShortCutKeys(int value) {
    int key = value & 0xFF;
    if (key == 0) return {};
    if (key >= 0x70 && key <= 0x87) key = Qt::Key_F1 + key - 0x70;
    Qt::KeyboardModifiers mods;
    if (value & 0x2000) mods |= Qt::ShiftModifier;
    if (value & 0x4000) mods |= Qt::ControlModifier;
    if (value & 0x8000) mods |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(mods, Qt::Key(key)));
}
} // namespace

TLogicOIForm::TLogicOIForm(std::function<TComponent*()> root, QWidget* parent)
    : QWidget(parent, Qt::Tool), rootProvider_(std::move(root)),
      link_(new TInspectorLink([this](TComponent* c) { ComponentRemoved(c); })) {
    setWindowTitle(kCaption);
    CreateControls();
    CreateMenus();
    // FormCreate: the screen's top-left corner, its full height.
    const QRect screen =
        (parent && parent->screen() ? parent->screen() : QApplication::primaryScreen())
            ->availableGeometry();
    move(screen.topLeft());
    resize(359, screen.height());
    sg_->setHorizontalHeaderLabels({"Name", "Type", "Value", "Additional info"});
    // -1 stands for "no row has an editor"; SelectCell and SelectRow compare against it.
    editingRow_ = -1;
    // Without a provider the root is null and the window starts empty. FormShow asks again each
    // time the window is newly shown, so a root that comes later is picked up.
    root_ = rootProvider_ ? rootProvider_() : nullptr;
    link_->Watch(root_);
    oi_.SetRoot(root_);
    cbForms_->clear();
    if (root_) cbForms_->addItem(EntryText(root_));
    // The objects list is filled when the window is shown.
}

TLogicOIForm::~TLogicOIForm() {
    // Timer and link both call back into this window. They are silenced here, while the members
    // are still whole; the child widgets go later, in the QWidget destructor.
    timer_->stop();
    link_.reset();
}

// The guard gets the component about to be deleted and returns the reason against it, or empty
// text to allow it. cmDelete asks it only for objects other than the root.
void TLogicOIForm::SetDeletionGuard(std::function<QString(const TComponent*)> guard) {
    deletionGuard_ = std::move(guard);
}

// --- controls -----------------------------------------------------------------------------------

void TLogicOIForm::CreateControls() {
    auto* top = new QWidget(this);
    cbForms_ = new QComboBox(top);
    cbForms_->setToolTip("Available forms");
    cbObjects_ = new QComboBox(top);
    cbObjects_->setToolTip("Components");
    cbObjects_->setMaxVisibleItems(16);
    // A list popup rather than the style's menu over the whole screen, so the 16 rows hold.
    cbObjects_->setStyleSheet("QComboBox { combobox-popup: 0; }");
    // Sized by a few characters, not by measuring every one of thousands of entries.
    cbObjects_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbObjects_->setMinimumContentsLength(10);
    cbForms_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbForms_->setMinimumContentsLength(10);
    // Row i of this model is entries_[i]. FillObjects and ComponentRemoved replace both together,
    // because the combo's index is used directly as an index into entries_.
    objectsModel_ = new QStringListModel(this);
    cbObjects_->setModel(objectsModel_);

    auto* buttonPanel = new QWidget(top);
    auto* buttonRow = new QHBoxLayout(buttonPanel);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(0);
    const struct {
        const char* hint;
        QStyle::StandardPixmap glyph;
        void (TLogicOIForm::*command)();
    } buttons[] = {{"Insert object", QStyle::SP_FileDialogNewFolder, &TLogicOIForm::cmInsert},
                   {"Delete object", QStyle::SP_TrashIcon, &TLogicOIForm::cmDelete},
                   {"Bring object to front", QStyle::SP_ArrowUp, &TLogicOIForm::cmFront},
                   {"Send object to back", QStyle::SP_ArrowDown, &TLogicOIForm::cmBack},
                   {"Refresh", QStyle::SP_BrowserReload, &TLogicOIForm::cmRefresh},
                   {"Close", QStyle::SP_DialogCloseButton, &TLogicOIForm::cmClose}};
    for (const auto& b : buttons) {
        auto* button = new QToolButton(buttonPanel);
        button->setAutoRaise(true);
        button->setIcon(style()->standardIcon(b.glyph));
        button->setToolTip(b.hint);
        // The member pointer is copied into the lambda, since the buttons array is gone once this
        // method returns.
        connect(button, &QToolButton::clicked, this,
                Guarded([this, c = b.command] { (this->*c)(); }));
        buttonRow->addWidget(button);
        buttons_ << button;
    }
    // TopPanelResize: the forms list takes what the buttons leave, the objects list the width.
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(3, 3, 4, 3);
    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(cbForms_, 1);
    firstRow->addWidget(buttonPanel);
    topLayout->addLayout(firstRow);
    topLayout->addWidget(cbObjects_);

    hb_ = new QWidget(this);
    auto* hbLayout = new QHBoxLayout(hb_);
    hbLayout->setContentsMargins(0, 0, 0, 0);
    hbLayout->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        hbPanels_[i] = new QLabel(hb_);
        hbPanels_[i]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        hbPanels_[i]->setContentsMargins(4, 1, 4, 1);
        // A mouse release on the header strip or on one of its labels opens the About box, through
        // eventFilter.
        hbPanels_[i]->installEventFilter(this);
        hbLayout->addWidget(hbPanels_[i], i == 2 ? 1 : 0);
        hbPanels_[i]->setSizePolicy(i == 2 ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                                    QSizePolicy::Preferred);
    }
    hbPanels_[0]->setText("Object");
    hb_->installEventFilter(this);

    pc_ = new QTabBar(this);
    pc_->setShape(QTabBar::RoundedNorth);
    pc_->setDrawBase(false);
    pc_->addTab(style()->standardIcon(QStyle::SP_FileDialogDetailedView), "Properties");
    pc_->addTab(style()->standardIcon(QStyle::SP_MediaPlay), "Events");
    // Connected after the tabs are added, because adding the first tab makes it current and would
    // emit this signal before the grid exists. Qt reports a change once it has happened, so a
    // refused one is put back to lastTab_, the last accepted tab, with the signal blocked to keep
    // this handler from running again.
    connect(pc_, &QTabBar::currentChanged, this, [this](int index) {
        if (index == lastTab_) return;
        if (steppedIn_) { // pcChanging: refused while stepped into a sub-object
            QSignalBlocker block(pc_);
            pc_->setCurrentIndex(lastTab_);
            return;
        }
        lastTab_ = index;
        RunCommand([this] { TabChange(); });
    });

    // The columns are name, type, value and additional info; the editors lie over column 2.
    // SetRows keeps at least one row, as here at the start.
    sg_ = new QTableWidget(1, 4);
    sg_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg_->setSelectionMode(QAbstractItemView::SingleSelection);
    sg_->verticalHeader()->hide();
    sg_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sg_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    sg_->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    sg_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sg_->horizontalHeader()->setStretchLastSection(false);
    sg_->setWordWrap(false);
    sg_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A move between the columns of one row is ignored: the editor belongs to the row, not to the
    // cell clicked.
    connect(sg_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous) RunCommand([this, row] { SelectCell(row); });
    });
    connect(sg_, &QTableWidget::cellDoubleClicked, this, Guarded([this] { cmInspectObject(); }));
    connect(sg_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmMain_->popup(sg_->viewport()->mapToGlobal(p)); });
    // sgTopLeftChanged: an editor whose row scrolled away is committed; otherwise it follows.
    connect(sg_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        RunCommand([this] {
            if (!editing_) return;
            const QRect cell = sg_->visualRect(sg_->model()->index(editingRow_, 2));
            if (!sg_->viewport()->rect().intersects(cell))
                CommitEditor();
            else
                PlaceEditor();
        });
    });
    // PlaceEditor does nothing while no editor is open, so it needs no check here.
    connect(sg_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceEditor(); });
    sg_->installEventFilter(this);

    // The in-place editors, hidden until used.
    QWidget* viewport = sg_->viewport();
    // The editors are children of the viewport because visualRect answers in viewport coordinates:
    // PlaceEditor can use a cell's rectangle as it is, and an editor is clipped at the grid's
    // edge.
    m_ = new QPlainTextEdit(viewport);
    m_->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    clb_ = new QListWidget(viewport);
    e_ = new QLineEdit(viewport);
    cb_ = new QComboBox(viewport);
    hk_ = new QKeySequenceEdit(viewport);
    for (QWidget* w :
         {static_cast<QWidget*>(m_), static_cast<QWidget*>(clb_), static_cast<QWidget*>(e_),
          static_cast<QWidget*>(cb_), static_cast<QWidget*>(hk_)})
        w->hide();
    // CommitEditor writes only when this flag is set. OpenEditor fills the editors with their
    // signals blocked and clears the flag afterwards, so it comes to mean a change by the user.
    // The line edit reports textEdited, which setText does not emit; ColorEdit therefore sets the
    // flag itself.
    auto change = [this] { modified_ = true; };
    connect(m_, &QPlainTextEdit::textChanged, this, change);
    connect(clb_, &QListWidget::itemChanged, this, change);
    connect(e_, &QLineEdit::textEdited, this, change);
    connect(cb_, &QComboBox::currentTextChanged, this, change);
    connect(hk_, &QKeySequenceEdit::editingFinished, this, change);
    // Lets eventFilter turn keys and double-clicks in a colour field into the colour dialog.
    e_->installEventFilter(this);

    imageGroup_ = new QGroupBox(" Image Preview ");
    auto* imagePanel = new QWidget(imageGroup_);
    imagePanel->setAutoFillBackground(true);
    QPalette white = imagePanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    imagePanel->setPalette(white);
    image_ = new QLabel(imagePanel);
    image_->setAlignment(Qt::AlignCenter);
    image_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(image_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmImage_->popup(image_->mapToGlobal(p)); });
    (new QVBoxLayout(imagePanel))->addWidget(image_);
    (new QVBoxLayout(imageGroup_))->addWidget(imagePanel);

    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->addWidget(sg_);
    splitter_->addWidget(imageGroup_);
    splitter_->setChildrenCollapsible(false);
    connect(splitter_, &QSplitter::splitterMoved, this, Guarded([this] { CommitEditor(); }));

    status_ = new QStatusBar(this);
    status_->setSizeGripEnabled(true);
    const char* texts[] = {"Item count", "0", "Parent", "", ""};
    for (int i = 0; i < 5; ++i) {
        // Panels 0 and 2 are captions. ShowCount writes panel 1, ObjectChange puts the parent's
        // name in panel 3, and panel 4 takes the remaining width.
        statusPanels_[i] = new QLabel(texts[i], status_);
        statusPanels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusPanels_[i]->setContentsMargins(3, 0, 3, 0);
        status_->addWidget(statusPanels_[i], i == 4 ? 1 : 0);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(hb_);
    layout->addWidget(pc_);
    layout->addWidget(splitter_, 1);
    layout->addWidget(status_);

    // The activated signal comes from a choice by the user, not from setCurrentIndex. Filling the
    // lists therefore runs no command, and code that sets the index, such as SelectObject, must
    // call ObjectChange itself.
    connect(cbForms_, &QComboBox::activated, this, Guarded([this] { FormChange(); }));
    connect(cbObjects_, &QComboBox::activated, this, Guarded([this] { ObjectChange(); }));

    timer_ = new QTimer(this);
    // Only the interval is set here; UpdateCommands starts and stops the timer with autoRefresh_.
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, Guarded([this] { AutoRefreshTimerTimer(); }));
}

void TLogicOIForm::CreateMenus() {
    pmMain_ = new QMenu(this);
    auto add = [this](QMenu* menu, const QString& caption, void (TLogicOIForm::*command)(),
                      bool checkable = false) {
        QAction* a = menu->addAction(caption);
        // Qt flips the check mark on a click, but the window's own flag decides: the command flips
        // the flag and UpdateCommands sets the mark from it.
        a->setCheckable(checkable);
        connect(a, &QAction::triggered, this, Guarded([this, command] { (this->*command)(); }));
        return a;
    };
    add(pmMain_, "Insert object", &TLogicOIForm::cmInsert);
    add(pmMain_, "Delete object", &TLogicOIForm::cmDelete);
    add(pmMain_, "Bring to Front", &TLogicOIForm::cmFront);
    add(pmMain_, "Send to Back", &TLogicOIForm::cmBack);
    pmMain_->addSeparator();
    add(pmMain_, "Save to file...", &TLogicOIForm::cmSave);
    pmMain_->addSeparator();
    add(pmMain_, "Stay On Top", &TLogicOIForm::cmTop, true);
    add(pmMain_, "Auto Refresh", &TLogicOIForm::pmAutoRefreshClick, true);
    add(pmMain_, "Image Preview", &TLogicOIForm::cmPreview, true);
    pmMain_->addSeparator();
    add(pmMain_, "Refresh", &TLogicOIForm::cmRefresh);
    add(pmMain_, "About", &TLogicOIForm::cmAbout);
    add(pmMain_, "Close", &TLogicOIForm::cmClose);

    pmImage_ = new QMenu(this);
    add(pmImage_, "Stretch", &TLogicOIForm::cmStretch, true);
    pmImage_->addSeparator();
    // Opened from the preview itself, so the preview is on at that moment and the toggle switches
    // it off.
    add(pmImage_, "Hide", &TLogicOIForm::cmPreview);
}

// The tooltip doubles as the key, so the hints in CreateControls and the names used in
// UpdateCommands must stay identical. No match gives null.
QToolButton* TLogicOIForm::Button(const QString& hint) const {
    for (QToolButton* b : buttons_)
        if (b->toolTip() == hint) return b;
    return nullptr;
}

// Finds an item by its exact caption, the main menu before the image menu. UpdateCommands relies
// on these captions, so a renamed item must be renamed there too.
QAction* TLogicOIForm::MenuItem(const QString& caption) const {
    for (QMenu* menu : {pmMain_, pmImage_})
        for (QAction* a : menu->actions())
            if (a->text() == caption) return a;
    return nullptr;
}

// A cell without an item reads as empty text; SetRows leaves such cells in the one blank row of an
// empty grid.
QString TLogicOIForm::CellText(int row, int column) const {
    const QTableWidgetItem* item = sg_->item(row, column);
    return item ? item->text() : QString();
}

QString TLogicOIForm::StatusText(int panel) const {
    return statusPanels_[panel]->text();
}

QString TLogicOIForm::HeaderText() const {
    return hbPanels_[1]->text();
}

void TLogicOIForm::SetStatus(int panel, const QString& text) {
    statusPanels_[panel]->setText(text);
    if (panel == 3)
        statusPanels_[3]->setMinimumWidth(statusPanels_[3]->fontMetrics().horizontalAdvance(text) +
                                          10);
}

void TLogicOIForm::ShowCount(int count) {
    SetStatus(1, QString::number(count));
}

void TLogicOIForm::ShowHeader(const QString& className) {
    // For a font reached from a button this reads "Button1.Font :TFont": the path of steps, then
    // the class of the object shown.
    const QString text = path_ + " :" + className;
    hbPanels_[1]->setText(text);
    // Sized to its text + 10, but never widening the window: a long path is cut instead.
    hbPanels_[1]->setMinimumWidth(1);
    hbPanels_[1]->setMaximumWidth(hbPanels_[1]->fontMetrics().horizontalAdvance(text) + 10 + 8);
}

// --- showing and selecting ----------------------------------------------------------------------

void TLogicOIForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and reshowing_ marks the hide and show that UpdateCommands causes. Neither is a
    // new showing, so the selection stays.
    if (!e->spontaneous() && !reshowing_) RunCommand([this] { FormShow(); });
}

void TLogicOIForm::FormShow() {
    // The root may have been replaced while the window was hidden. Forget comes first in that
    // case, because base_, steps_ and the open editor still refer to the old diagram.
    TComponent* root = rootProvider_ ? rootProvider_() : nullptr;
    if (root != root_) {
        Forget();
        root_ = root;
        link_->Watch(root_);
        oi_.SetRoot(root_);
    }
    cbForms_->clear();
    if (root_) cbForms_->addItem(EntryText(root_));
    SelectRoot();
}

void TLogicOIForm::FormChange() {
    SelectRoot();
}

void TLogicOIForm::SelectRoot() {
    // The root is being shown now, so a reset still queued by ComponentRemoved has nothing left to
    // do and returns when it sees this flag cleared.
    resetPending_ = false;
    cbForms_->setCurrentIndex(root_ ? 0 : -1);
    FillObjects();
    cbObjects_->setToolTip(QString::number(entries_.size()) + " available object(s)");
    ObjectChange();
}

void TLogicOIForm::FillObjects() {
    entries_.clear();
    if (root_) {
        // The root's entry has an empty list of names: the walk in LiveEntryObject starts at the
        // root and ends there at once.
        entries_.push_back({EntryText(root_), root_, {}});
        AddOwned(root_, {});
    }
    // The sort is stable and ignores case, so entries with equal texts keep the order in which
    // AddOwned found them.
    std::stable_sort(entries_.begin(), entries_.end(), [](const TEntry& a, const TEntry& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    QStringList texts;
    texts.reserve(qsizetype(entries_.size()));
    int rootIndex = -1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        texts << entries_[i].text;
        // Looked up after the sort, which can put the root anywhere in the list. Without a root
        // the index stays -1 and nothing is selected.
        if (entries_[i].object == root_) rootIndex = int(i);
    }
    objectsModel_->setStringList(texts);
    cbObjects_->setCurrentIndex(rootIndex);
}

// Adds the owned components depth first, each with the names that lead to it from the root: an
// Edit1 owned by Panel1 gets "Panel1", "Edit1". The list of names is taken by value, so each level
// extends its own copy.
void TLogicOIForm::AddOwned(TComponent* owner, QStringList names) {
    for (TComponent* c : owner->ComponentList()) {
        // Leaving a component out here also leaves out whatever it owns, since the descent below
        // is never reached.
        if (c->IsDestroying() || Skipped(c)) continue;
        QStringList path = names;
        path << c->Name();
        entries_.push_back({EntryText(c), c, path});
        auto* control = dynamic_cast<TControl*>(c);
        // Only windowed controls are descended into; components owned by another kind of component
        // do not appear in the list.
        if (control && control->IsWindowed() && c->ComponentCount() > 0) AddOwned(c, path);
    }
}

// The entry's object when it is still where the list found it: looked up afresh by its names, so
// an object freed since the list was filled is never touched.
TComponent* TLogicOIForm::LiveEntryObject(int index) const {
    if (index < 0 || index >= int(entries_.size()) || !root_) return nullptr;
    const TEntry& entry = entries_[size_t(index)];
    TComponent* c = root_;
    for (const QString& name : entry.names) {
        // A component without a name cannot be looked up again, so its entry counts as gone.
        c = name.isEmpty() ? nullptr : c->FindComponent(name);
        if (!c) return nullptr;
    }
    // The stored pointer is compared but not followed. Another object that now has the same name
    // differs from it and gives null.
    return c == entry.object && !c->IsDestroying() ? c : nullptr;
}

void TLogicOIForm::ObjectChange() {
    // An edit in progress goes to the object it was made on, before another is shown.
    if (!CommitEditor()) HideEditor();
    // The steps belong to the object shown before and must be gone before TabChange, which finds
    // its object through them.
    steppedIn_ = false;
    collectionMode_ = false;
    steps_.clear();
    const int index = cbObjects_->currentIndex();
    TComponent* object = LiveEntryObject(index);
    if (!object && index >= 0 && root_) {
        // The entry's object went away since the list was filled: show the root afresh.
        SelectRoot();
        // SelectRoot has already run this method for the root; going on would put the lost entry
        // back over it.
        return;
    }
    base_ = object;
    // From here on ComponentRemoved hears when the object goes away, which is what allows base_ to
    // be a plain pointer.
    link_->Watch(base_);
    path_ = index >= 0 ? NamePartOf(entries_[size_t(index)].text) : QString();
    TabChange();
    auto* control = dynamic_cast<TControl*>(base_);
    SetStatus(3, control && control->Parent() ? control->Parent()->Name() : QString("<none>"));
    UpdateCommands();
}

// Needs the full entry text, as in "Button1 :TButton". The first match is taken when several
// entries read the same, and the selection stays as it is when there is none.
bool TLogicOIForm::SelectObject(const QString& entryText) {
    const int index = cbObjects_->findText(entryText);
    if (index < 0) return false;
    cbObjects_->setCurrentIndex(index);
    ObjectChange();
    return true;
}

void TLogicOIForm::TabChange() {
    // Done first, because FillGrid below points the inspector at another set of rows and the edit
    // belongs to the old one.
    CommitEditor();
    image_->clear();
    TPersistent* object = CurrentObject();
    if (!object) {
        SetRows(0);
        oi_.Clear();
        hbPanels_[1]->clear();
        ShowCount(0);
        return;
    }
    FillGrid(object, pc_->currentIndex() == kEventsTab ? kEventKinds : kPropertyKinds);
    ShowCount(oi_.Count());
}

// Walks from base_ through the steps and calls each getter anew, so a sub-object that its owner
// has replaced is followed and one that is gone gives null. Callers must ask again after anything
// that can change the diagram, such as a setter or a dialog, rather than keep the result.
TPersistent* TLogicOIForm::CurrentObject() const {
    TPersistent* object = base_;
    for (const TStep& step : steps_) {
        if (!object) return nullptr;
        // A step with an item number goes into a collection, any other through a property. An
        // index past the end, as after a deletion, ends the walk with null.
        if (step.item >= 0) {
            auto* collection = dynamic_cast<TCollection*>(object);
            if (!collection || step.item >= collection->Count()) return nullptr;
            object = collection->Items(step.item);
            continue;
        }
        const TPropInfo* prop = object->ClassInfo().FindProperty(step.property);
        if (!prop) return nullptr;
        // Component references and owned sub-objects have separate getters. A property that lacks
        // its getter gives null, which the next round or the caller then meets.
        if (prop->Kind == TPropKind::Component)
            object = prop->GetComp ? prop->GetComp(object) : nullptr;
        else
            object = prop->GetObject ? prop->GetObject(object) : nullptr;
    }
    return object;
}

// Null once the window has stepped in, so deleting and reordering act on an object chosen in the
// list and not on a sub-object.
TComponent* TLogicOIForm::SelectedComponent() const {
    return steps_.empty() ? base_ : nullptr;
}

// --- the grid -----------------------------------------------------------------------------------

void TLogicOIForm::SetRows(int count) {
    // A count of 0 still leaves one row, and the loop below then empties its four cells. takeItem
    // hands the item over, hence the delete. With a count of 1 or more the loop does not run.
    const int rows = std::max(count, 1);
    if (sg_->rowCount() != rows) sg_->setRowCount(rows);
    for (int r = count; r < rows; ++r)
        for (int c = 0; c < 4; ++c)
            delete sg_->takeItem(r, c);
}

void TLogicOIForm::SetRow(int row, const QString& name, const QString& type, const QString& value,
                          const QString& info) {
    const QString texts[] = {name, type, value, info};
    for (int c = 0; c < 4; ++c) {
        // Existing items are reused and touched only when their text differs, so the repeated
        // fills of the automatic refresh keep the current row and change only the cells whose
        // values changed.
        if (QTableWidgetItem* item = sg_->item(row, c)) {
            if (item->text() != texts[c]) item->setText(texts[c]);
        } else {
            sg_->setItem(row, c, new QTableWidgetItem(texts[c]));
        }
    }
}

void TLogicOIForm::FillGrid(TPersistent* object, TPropKinds kinds) {
    // The filter is set before Inspect, which reads with it. The four lists read below run in
    // parallel, one entry for each grid row.
    oi_.SetFilter(kinds);
    oi_.Inspect(object);
    const int count = oi_.Count();
    SetRows(count);
    for (int i = 0; i < count; ++i)
        SetRow(i, oi_.Names()[i], oi_.Types()[i], oi_.Values()[i], oi_.Infos()[i]);
    ShowHeader(object->ClassName());
}

void TLogicOIForm::ListCollection(TCollection* collection) {
    // The rows now stand for items, so the inspector must not keep answering for the object shown
    // before.
    oi_.Clear();
    const int count = collection->Count();
    SetRows(count);
    if (count == 0) SetRow(0, "<none>", {}, {}, {});
    for (int i = 0; i < count; ++i) {
        const QString cls = collection->Items(i)->ClassName();
        // The row number is the item index; cmInspectObject and cmDelete depend on that. Item 2 of
        // class TFoo reads "Item 2", "TFoo", "(TFoo)".
        SetRow(i, "Item " + QString::number(i), cls, "(" + cls + ")", {});
    }
    ShowHeader(collection->ClassName());
}

int TLogicOIForm::CurrentRow() const {
    return sg_->currentRow();
}

void TLogicOIForm::SelectRow(int row) {
    sg_->setCurrentCell(row, 0);
    // Setting the current cell signals only a change. When the row was current already, with its
    // editor closed, no signal comes and the editor is opened from here.
    if (sg_->currentRow() == row && !editing_ && editingRow_ != row) SelectCell(row);
}

void TLogicOIForm::RowHint(int row) {
    QString hint = CellText(row, 0) + " :" + CellText(row, 1) + " = " + CellText(row, 2);
    if (!CellText(row, 3).isEmpty()) hint += " [" + CellText(row, 3) + "]";
    sg_->setToolTip(hint);
}

void TLogicOIForm::SelectCell(int row) {
    // A negative row is the cleared selection that cmInspectObject leaves behind.
    if (row < 0) return;
    RowHint(row);
    // The hint above is updated on either tab, but editors open only on the Properties tab of a
    // visible window, and not again on the row that already has one.
    if (!isVisible() || row == editingRow_ || pc_->currentIndex() != kPropertiesTab) return;
    // A refused edit keeps its editor open on the old row, so no second one may be opened.
    if (!CommitEditor()) return;
    // Collection items are stepped into rather than edited, and a blank name marks the filler row
    // of an empty grid.
    if (!collectionMode_ && !CellText(row, 0).isEmpty()) OpenEditor(row);
    // No property of the diagram's classes holds a picture: the preview stays empty.
    image_->clear();
}

// --- in-place editors ---------------------------------------------------------------------------

void TLogicOIForm::OpenEditor(int row) {
    valueLines_.clear();
    // Stays -1 through the early returns below, so a row that gets no editor is not taken for an
    // edited one.
    editingRow_ = -1;
    propertyName_ = CellText(row, 0);
    TPersistent* object = CurrentObject();
    // The inspector reads and writes the object it last inspected. When the path now leads
    // elsewhere, the grid's rows no longer describe that object and no editor is opened.
    if (!object || object != oi_.InspectedObject()) return;
    const TPropInfo* prop = oi_.FindProperty(propertyName_);
    if (!prop) return;
    // Sub-objects are stepped into, not edited; events hold no handler to edit.
    if (prop->Kind == TPropKind::Class || prop->Kind == TPropKind::Collection ||
        prop->Kind == TPropKind::Method)
        return;
    valueLines_ = oi_.ReadValue(propertyName_);
    const QString value = valueLines_.value(0);
    const QString type = prop->TypeName;
    QWidget* editor = e_;
    e_->setReadOnly(false);
    if (prop->Kind == TPropKind::Enumeration || prop->Kind == TPropKind::Boolean) {
        QSignalBlocker block(cb_);
        cb_->clear();
        cb_->setEditable(false);
        // A sorted copy, so the combo's index is no longer the ordinal. Reading and committing
        // therefore go by the name, not the index.
        QStringList names = prop->EnumNames;
        names.sort(Qt::CaseInsensitive);
        cb_->addItems(names);
        cb_->setCurrentText(value);
        editor = cb_;
    } else if (prop->Kind == TPropKind::Set) {
        QSignalBlocker block(clb_);
        clb_->clear();
        // "[a,b]" loses its brackets and splits into "a" and "b"; "[]" leaves an empty text, which
        // gives no members because empty parts are skipped. Names are compared exactly, so there
        // must be no blank after a comma.
        const QStringList members = value.mid(1, value.size() - 2).split(',', Qt::SkipEmptyParts);
        for (const QString& name : prop->EnumNames) {
            auto* item = new QListWidgetItem(name, clb_);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(members.contains(name) ? Qt::Checked : Qt::Unchecked);
        }
        editor = clb_;
    } else if (prop->Kind == TPropKind::Component) {
        QSignalBlocker block(cb_);
        cb_->clear();
        // Editable, unlike the enumeration list: a name can be typed that ComponentNames does not
        // offer.
        cb_->setEditable(true);
        QStringList names = ComponentNames(*prop);
        names.sort(Qt::CaseInsensitive);
        cb_->addItems(names);
        cb_->setCurrentText(value);
        editor = cb_;
    } else if (type == "TCursor") {
        // Cursor values are zero or negative and their negation is the place in CursorNames: -3
        // selects entry 3, and CommitEditor negates it back. A positive value, or one beyond the
        // names, is refused before an editor is shown.
        const int v = value.toInt();
        if (v > 0 || -v >= TControlProps::CursorNames().size())
            throw EComponentError(FormatMessage("Cursor value %s out of range", {value}));
        QSignalBlocker block(cb_);
        cb_->clear();
        cb_->setEditable(false);
        cb_->addItems(TControlProps::CursorNames());
        cb_->setCurrentIndex(-v);
        editor = cb_;
    } else if (type == "TFontName") {
        QSignalBlocker block(cb_);
        cb_->clear();
        cb_->setEditable(false);
        QStringList families = QFontDatabase::families();
        // A font that is not installed is added to the list; without it the combo could not show
        // the present value.
        if (!families.contains(value)) families << value;
        families.sort(Qt::CaseInsensitive);
        cb_->addItems(families);
        cb_->setCurrentText(value);
        editor = cb_;
    } else if (type == "TShortCut") {
        QSignalBlocker block(hk_);
        hk_->setKeySequence(ShortCutKeys(value.toInt()));
        editor = hk_;
    } else if (valueLines_.size() > 1) {
        QSignalBlocker block(m_);
        m_->setPlainText(valueLines_.join("\n"));
        editor = m_;
    } else {
        QString text = value;
        if (type == "TColor") {
            // Colours are shown as text but changed only through the dialog of ColorEdit, so the
            // field takes no typing.
            text = ColorToString(TColor(value.toLongLong()));
            e_->setReadOnly(true);
        } else if (IsDateType(type)) {
            text = DateText(type, value.toDouble());
        }
        e_->setText(text);
    }
    activeEditor_ = editor;
    editingRow_ = row;
    editing_ = true;
    // Cleared after the editor is filled, so that only later changes count as edits.
    modified_ = false;
    PlaceEditor();
    editor->show();
    if (editor->isEnabled()) editor->setFocus();
}

// Offers the names that fit the property's class, or every named component when the property
// states none. Components of the root appear by name alone, those of other forms with the form in
// front, as in "Form2.Button1".
QStringList TLogicOIForm::ComponentNames(const TPropInfo& prop) const {
    QStringList names;
    auto fits = [&prop](const TComponent* c) {
        return !c->Name().isEmpty() && (!prop.ObjectClass || c->InheritsFrom(*prop.ObjectClass));
    };
    if (root_)
        for (const TComponent* c : root_->ComponentList())
            if (fits(c)) names << c->Name();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A top-level window counts as a form only if it is also a component; the cast crosses
        // from the widget side to the component side. The root and a form of the same name are
        // left out, since a qualified name would be ambiguous there.
        auto* form = dynamic_cast<TComponent*>(w);
        if (!form || form == root_ || form->Name().isEmpty() ||
            (root_ && form->Name() == root_->Name()))
            continue;
        for (const TComponent* c : form->ComponentList())
            if (fits(c)) names << form->Name() + "." + c->Name();
    }
    return names;
}

void TLogicOIForm::PlaceEditor() {
    if (!editing_ || !activeEditor_) return;
    // The two list-like editors get a fixed height of 100 and cover the rows below. The others
    // take the row height or their own preferred height, whichever is larger, and none is narrower
    // than 60.
    const QRect cell = sg_->visualRect(sg_->model()->index(editingRow_, 2));
    const bool tall = activeEditor_ == m_ || activeEditor_ == clb_;
    const int height = tall ? 100 : std::max(cell.height(), activeEditor_->sizeHint().height());
    activeEditor_->setGeometry(cell.left(), cell.top(), std::max(cell.width(), 60), height);
}

// Closes the editor without writing: a caller that wants the edit kept must go through
// CommitEditor.
void TLogicOIForm::HideEditor() {
    if (activeEditor_) activeEditor_->hide();
    editing_ = false;
    editingRow_ = -1;
}

// Returns true when no editor is open any more, and false when the text could not be converted, in
// which case the editor stays open for another try. A value that the setter refuses is reported,
// yet still returns true, because the editor is closed by then.
bool TLogicOIForm::CommitEditor() {
    if (!editing_) return true;
    const QString type = oi_.TypeName(propertyName_);
    QStringList lines;
    if (activeEditor_ == e_) {
        QString text = e_->text();
        if (type == "TColor") {
            const auto color = StringToColor(text);
            if (!color) {
                OIException("Invalid property value");
                return false;
            }
            text = QString::number(*color);
        } else if (IsDateType(type)) {
            const auto value = DateValue(type, text);
            if (!value) { // the property stays as it was, the editor open
                OIException(FormatMessage("'%s' is not a valid date and time", {text}));
                return false;
            }
            // Seventeen significant digits carry a double through text without loss.
            text = QString::number(*value, 'g', 17);
        }
        lines << text;
    } else if (activeEditor_ == cb_) {
        // A cursor is identified by its place in the list, so the index is negated back into the
        // property's value; the other combos hold names.
        lines << (type == "TCursor" ? QString::number(-cb_->currentIndex()) : cb_->currentText());
    } else if (activeEditor_ == m_) {
        lines = m_->toPlainText().split('\n');
    } else if (activeEditor_ == hk_) {
        lines << QString::number(ShortCutValue(hk_->keySequence()));
    } else if (activeEditor_ == clb_) {
        QStringList checked;
        for (int i = 0; i < clb_->count(); ++i)
            if (clb_->item(i)->checkState() == Qt::Checked) checked << clb_->item(i)->text();
        // Rebuilds the form that OpenEditor took apart, in the order of the enumeration names;
        // with nothing checked it is "[]".
        lines << "[" + checked.join(",") + "]";
    }
    // Kept before HideEditor resets the row. The name is copied too, since the setter or a message
    // box can lead to another row being opened.
    const int row = editingRow_;
    const QString name = propertyName_;
    TPersistent* object = CurrentObject();
    // The editor is closed before the value is written: should the setter or the error message
    // lead back into this method, it finds nothing open and returns at once.
    HideEditor();
    // The object may have gone away while the editor was open: nothing to write to then.
    if (!object || object != oi_.InspectedObject()) return true;
    // An untouched editor writes nothing. This matters for dates, whose text drops the
    // milliseconds: merely selecting the row would otherwise round the value.
    if (modified_) {
        modified_ = false;
        try {
            oi_.WriteValue(name, lines);
        } catch (const std::exception& error) {
            // The message is shown and the flow goes on, so the cell below is read again and shows
            // what the property really holds.
            OIException(QString::fromUtf8(error.what()));
        }
    }
    // The setter may have changed the diagram: show the value as it now reads.
    if (CurrentObject() == object && row >= 0 && CellText(row, 0) == name) {
        if (const TPropInfo* prop = oi_.FindProperty(name))
            if (QTableWidgetItem* cell = sg_->item(row, 2))
                cell->setText(oi_.ValueText(object, *prop));
    }
    sg_->setFocus();
    return true;
}

void TLogicOIForm::OIException(const QString& message) {
    Prompter().MessageDlg(message, mtError, mbOK);
}

void TLogicOIForm::ColorEdit() {
    // Text that does not convert starts the dialog at black. On Cancel the field and modified_
    // stay untouched.
    QColor color = ColorToQColor(StringToColor(e_->text()).value_or(clBlack));
    if (!Prompter().ColorDialog(color)) return;
    e_->setText(ColorToString(QColorToColor(color)));
    modified_ = true;
}

bool TLogicOIForm::eventFilter(QObject* watched, QEvent* e) {
    if ((watched == hb_ || (hbPanels_[0] && (watched == hbPanels_[0] || watched == hbPanels_[1] ||
                                             watched == hbPanels_[2]))) &&
        e->type() == QEvent::MouseButtonRelease) {
        RunCommand([this] { cmAbout(); });
        return true;
    }
    if (watched == sg_ && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Enter steps into the row only while no editor is open.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !editing_) {
            RunCommand([this] { cmInspectObject(); });
            return true;
        }
    }
    if (watched == e_ && editing_ && oi_.TypeName(propertyName_) == "TColor" &&
        (e->type() == QEvent::MouseButtonDblClick || e->type() == QEvent::KeyPress)) {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // Tab and Backtab pass through so the focus can leave the field. Any other key, like a
            // double-click, opens the colour dialog and is swallowed.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
        }
        RunCommand([this] { ColorEdit(); });
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// --- stepping in --------------------------------------------------------------------------------

void TLogicOIForm::cmInspectObject() {
    // Event handlers cannot be stepped into: a double-click or Enter there changes nothing.
    if (pc_->currentIndex() != kPropertiesTab) return;
    const int row = CurrentRow();
    if (row < 0) return;
    // The edit is written before the object is looked up, because its setter may replace the very
    // sub-object to step into.
    if (!CommitEditor()) return;
    TPersistent* object = CurrentObject();
    if (!object) return;
    TPersistent* target = nullptr;
    TStep step;
    QString pathStep;
    if (collectionMode_) {
        auto* collection = dynamic_cast<TCollection*>(object);
        if (!collection || row >= collection->Count()) return; // the "<none>" row
        target = collection->Items(row);
        step.item = row;
        pathStep = ".Item[" + QString::number(row) + "]";
    } else {
        const QString name = CellText(row, 0);
        const TPropInfo* prop = oi_.FindProperty(name);
        if (!prop) return;
        if (prop->Kind == TPropKind::Component)
            target = prop->GetComp ? prop->GetComp(object) : nullptr;
        else if (prop->Kind == TPropKind::Class || prop->Kind == TPropKind::Collection)
            target = prop->GetObject ? prop->GetObject(object) : nullptr;
        // An empty reference and a property of a plain kind both arrive here with no target, and
        // the window stays where it is.
        if (!target) return;
        step.property = name;
        pathStep = "." + name;
    }
    // The step records the route, not the target pointer: CurrentObject walks it again on the next
    // use. Stepping into "Items" and then row 2 of "List1" makes the path "List1.Items.Item[2]".
    steps_.push_back(step);
    path_ += pathStep;
    steppedIn_ = true;
    collectionMode_ = false;
    // The target itself decides whether items or properties are listed, whatever kind the property
    // was declared as.
    if (auto* collection = dynamic_cast<TCollection*>(target)) {
        ListCollection(collection);
        ShowCount(collection->Count());
        collectionMode_ = true;
    } else {
        FillGrid(target, kPropertyKinds);
        ShowCount(oi_.Count());
    }
    // Leaves no row current, so a click on a row with the same number as before still counts as a
    // change and opens its editor.
    sg_->setCurrentCell(-1, -1);
    UpdateCommands();
}

// --- commands -----------------------------------------------------------------------------------

void TLogicOIForm::UpdateCommands() {
    MenuItem("Stay On Top")->setChecked(stayOnTop_);
    MenuItem("Auto Refresh")->setChecked(autoRefresh_);
    MenuItem("Image Preview")->setChecked(previewOn_);
    MenuItem("Stretch")->setChecked(stretch_);
    MenuItem("Refresh")->setEnabled(!autoRefresh_);
    // Starting a running timer would begin its second anew on every call, so it is started only
    // when idle.
    if (autoRefresh_ && !timer_->isActive()) timer_->start();
    if (!autoRefresh_) timer_->stop();

    TPersistent* object = CurrentObject();
    bool canDelete = false;
    if (collectionMode_) {
        auto* collection = dynamic_cast<TCollection*>(object);
        // An item can be deleted from a collection that has any. Otherwise the object must be the
        // one chosen in the list and not a window, which keeps forms from being deleted here.
        canDelete = collection && collection->Count() > 0;
    } else if (!steppedIn_ && base_) {
        auto* widget = dynamic_cast<QWidget*>(base_);
        canDelete = !(widget && widget->isWindow());
    }
    MenuItem("Delete object")->setEnabled(canDelete);
    MenuItem("Insert object")->setEnabled(collectionMode_);
    auto* control = dynamic_cast<TControl*>(steppedIn_ ? nullptr : base_);
    const bool windowed = control && control->IsWindowed();
    MenuItem("Bring to Front")->setEnabled(windowed);
    MenuItem("Send to Back")->setEnabled(windowed);
    Button("Insert object")->setEnabled(MenuItem("Insert object")->isEnabled());
    Button("Delete object")->setEnabled(canDelete);
    Button("Bring object to front")->setEnabled(windowed);
    Button("Send object to back")->setEnabled(windowed);
    Button("Refresh")->setEnabled(!autoRefresh_);

    if (stayOnTop_ != bool(windowFlags() & Qt::WindowStaysOnTopHint)) {
        // Qt hides a window whose flags change: shown again as it was, not as a new showing.
        const bool shown = isVisible();
        reshowing_ = true;
        setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop_);
        if (shown) show();
        reshowing_ = false;
    }
    // Handle 1 is the one between the grid and the preview; it is hidden along with the preview,
    // since it would have nothing to resize.
    splitter_->handle(1)->setVisible(previewOn_);
    imageGroup_->setVisible(previewOn_);
}

void TLogicOIForm::cmInsert() {
    if (!collectionMode_) return;
    auto* collection = dynamic_cast<TCollection*>(CurrentObject());
    if (!collection) return;
    collection->Add();
    // Listed again from the collection, so the row numbers match the item indexes after the
    // insertion.
    ListCollection(collection);
    ShowCount(collection->Count());
    UpdateCommands();
}

void TLogicOIForm::cmDelete() {
    if (collectionMode_) {
        auto* collection = dynamic_cast<TCollection*>(CurrentObject());
        const int row = CurrentRow();
        if (!collection || row < 0 || row >= collection->Count()) return;
        if (Prompter().MessageDlg("Delete Item[" + QString::number(row) + "]?", mtConfirmation,
                                  mbYesNo) != mbYes)
            return;
        // The question runs its own event loop, in which the collection can shrink or go away, so
        // the path is walked again before the index is used.
        if (CurrentObject() != collection || row >= collection->Count()) return;
        collection->Delete(row);
        ListCollection(collection);
        ShowCount(collection->Count());
        UpdateCommands();
        return;
    }
    TComponent* object = SelectedComponent();
    if (!object) return;
    QString refusal;
    // The root is refused first and without asking the guard.
    if (object == root_)
        refusal =
            FormatMessage("%s cannot be deleted: it holds the whole diagram", {object->Name()});
    else if (deletionGuard_)
        refusal = deletionGuard_(object);
    if (!refusal.isEmpty()) {
        Prompter().MessageDlg(refusal, mtWarning, mbOK);
        return;
    }
    if (Prompter().MessageDlg("Delete object " + NamePart() + "?", mtConfirmation, mbYesNo) !=
        mbYes)
        return;
    if (SelectedComponent() != object) return; // it went away while the question was open
    // The edit is dropped rather than committed, since its object is about to go.
    HideEditor();
    // Every component linked with it hears of it before it goes; a control still handling an
    // event is deleted once that event is over.
    TComponent::Free(object);
    // Fills the list afresh and clears resetPending_, so a reset that ComponentRemoved queued
    // during the deletion ends without doing anything.
    SelectRoot();
}

QString TLogicOIForm::NamePart() const {
    return NamePartOf(cbObjects_->currentText());
}

void TLogicOIForm::cmFront() {
    if (auto* control = dynamic_cast<TControl*>(SelectedComponent())) control->BringToFront();
}

void TLogicOIForm::cmBack() {
    if (auto* control = dynamic_cast<TControl*>(SelectedComponent())) control->SendToBack();
}

void TLogicOIForm::cmRefresh() {
    // Goes back to the object chosen in the list: a sub-object stepped into is left, unlike with
    // the automatic refresh, which stays on it.
    ObjectChange();
}

void TLogicOIForm::cmClose() {
    // Written before the window is hidden; the window closes even when the edit is refused.
    CommitEditor();
    close();
}

void TLogicOIForm::cmAbout() {
    Prompter().MessageDlg(QString(kCaption) + " " + kVersion + "\n" + kCredit, mtInformation, mbOK,
                          "About " + QString(kCaption));
}

void TLogicOIForm::cmTop() {
    stayOnTop_ = !stayOnTop_;
    UpdateCommands();
}

void TLogicOIForm::pmAutoRefreshClick() {
    autoRefresh_ = !autoRefresh_;
    UpdateCommands();
}

void TLogicOIForm::cmPreview() {
    previewOn_ = !previewOn_;
    UpdateCommands();
    TabChange();
}

void TLogicOIForm::cmStretch() {
    stretch_ = !stretch_;
    image_->setScaledContents(stretch_);
    UpdateCommands();
}

void TLogicOIForm::AutoRefreshTimerTimer() {
    // Reached afresh from the selected object, which the window hears of when it goes: a tick
    // after a deletion finds nothing and touches nothing.
    TPersistent* object = CurrentObject();
    if (!object) {
        // A sub-object stepped into went away with its owner's change (an item deleted): the
        // root is shown instead, as for an object deleted elsewhere.
        if (root_ && !resetPending_) SelectRoot();
        return;
    }
    if (collectionMode_) {
        if (auto* collection = dynamic_cast<TCollection*>(object)) {
            ListCollection(collection);
            ShowCount(collection->Count());
        }
        return;
    }
    // An open editor is left alone and keeps its text; only the cells beneath it are rewritten.
    // The same object is inspected again, so the check in CommitEditor still holds afterwards.
    FillGrid(object, pc_->currentIndex() == kEventsTab ? kEventKinds : kPropertyKinds);
}

void TLogicOIForm::cmSave() {
    TFileDialogOptions options;
    options.caption = "Save As";
    options.filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";
    options.defaultExt = "txt";
    options.overwritePrompt = true;
    const QString fileName = Prompter().SaveFileName(options);
    // An empty name is the cancelled dialog; nothing is written and nothing is reported.
    if (fileName.isEmpty()) return;
    TPersistent* object = CurrentObject();
    QString objectName = path_;
    // A component is saved under its own name, even when it was reached through a property; other
    // sub-objects have none and keep the path.
    if (auto* component = dynamic_cast<TComponent*>(object)) objectName = component->Name();
    QStringList lines;
    lines << QString(kCaption) + " " + kVersion + " - " + kCredit;
    lines << QString();
    lines << objectName + " :" + (object ? object->ClassName() : QString()) + " owned by " +
                 (root_ ? root_->Name() + " :" + root_->ClassName() : QString());
    lines << QString(96, '-');
    for (int row = 0; row < sg_->rowCount(); ++row) {
        // A single row without a name is the blank one of an empty grid, so the file ends after
        // the header.
        if (CellText(row, 0).isEmpty() && row == 0 && sg_->rowCount() == 1) break;
        QString line = CellText(row, 0) + " :" + CellText(row, 1) + " = " + CellText(row, 2);
        if (!CellText(row, 3).isEmpty()) line += " [" + CellText(row, 3) + "]";
        lines << line;
    }
    // QSaveFile writes beside the target and replaces it only in commit, so an exception before
    // that leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) throw EError(file.errorString());
    for (const QString& line : lines) {
        const QByteArray bytes = (line + "\n").toUtf8();
        // A short write counts as a failure, so a full disk cannot end in a truncated file being
        // committed.
        if (file.write(bytes) != bytes.size()) throw EError(file.errorString());
    }
    if (!file.commit()) throw EError(file.errorString());
    Prompter().MessageDlg("Object properties saved.", mtInformation, mbOK);
}

// --- objects that go away -----------------------------------------------------------------------

void TLogicOIForm::Forget() {
    HideEditor();
    base_ = nullptr;
    steps_.clear();
    steppedIn_ = false;
    collectionMode_ = false;
    oi_.Clear();
}

void TLogicOIForm::ComponentRemoved(TComponent* component) {
    // Links last beyond the showing, so notices also arrive for objects shown earlier. These need
    // nothing here: LiveEntryObject notices a dead entry when it is chosen.
    if (component != base_ && component != root_) return;
    // Told while the component is still whole and still listed by its owner: drop every
    // reference now, show the root once the deletion is over.
    Forget();
    SetRows(0);
    hbPanels_[1]->clear();
    if (component == root_) {
        root_ = nullptr;
        oi_.SetRoot(nullptr);
        // The entries point at components the root owns, so they go together with the root and
        // with the model that mirrors them.
        entries_.clear();
        objectsModel_->setStringList({});
        cbForms_->clear();
    }
    // Several removals in one deletion share a single queued reset.
    if (resetPending_) return;
    resetPending_ = true;
    // A zero timer fires once control is back in the event loop, after the deletion. With this
    // window as its context, the call is dropped if the window itself goes first.
    QTimer::singleShot(0, this, [this] {
        if (!resetPending_) return;
        RunCommand([this] {
            // A visible window asks the provider for the root again, which may be a new one. A
            // hidden one only clears or refills its lists and asks at its next showing.
            if (isVisible())
                FormShow();
            else
                SelectRoot();
        });
    });
}
