/*
 * Builds a fixed-size dialog at set pixel positions and closes it with accept() or reject(); it
 * resizes nothing itself. The fields start empty and keep their text after closing, so the extents
 * pass in and out through the public line edits. Key presses in tWidth and tHeight go through
 * eventFilter, which asks KeyPasses whether the field may see them.
 */
#include "TResizeDlg.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <array>

namespace {

QLabel* MakeLabel(const QString& caption, QWidget* parent, int x, int y) {
    auto* label = new QLabel(caption, parent);
    label->move(x, y);
    // No layout sizes these labels, so each must take the size of its own text.
    label->adjustSize();
    return label;
}

QLineEdit* MakeField(QWidget* parent, int x, int y) {
    auto* field = new QLineEdit(parent);
    field->setGeometry(x, y, 73, 21);
    return field;
}

// A group with the labels "Width" and "Height" over a field each.
QGroupBox* MakeExtentGroup(const QString& caption, QWidget* parent, int top,
                           std::array<QLabel**, 2> labels, std::array<QLineEdit**, 2> fields) {
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(8, top, 182, 72);
    const char* captions[2] = {"Width", "Height"};
    // The columns lie 88 pixels apart, at x = 10 and 98; the second field, 73 wide, ends at 171,
    // inside the group's 182.
    for (int i = 0; i < 2; ++i) {
        *labels[i] = MakeLabel(captions[i], group, 10 + 88 * i, 20);
        *fields[i] = MakeField(group, 10 + 88 * i, 38);
    }
    return group;
}

QPushButton* MakeButton(const QString& caption, QWidget* parent, const QRect& bounds) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(bounds);
    return button;
}

} // namespace

TResizeDlg::TResizeDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Resize Sheet");
    // This call replaces the whole set of flags, so the title bar and close button must be named
    // again.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(kClientSize);

    GroupBox1 = new QGroupBox("Size of drawing sheet", this);
    GroupBox1->setGeometry(8, 8, 198, 216);

    GroupBox2 = MakeExtentGroup("Minimum Extent Required", GroupBox1, 20, {&Label4, &Label5},
                                {&minWidth, &minHeight});
    for (QLineEdit* field : {minWidth, minHeight}) {
        field->setEnabled(false);
        field->setFocusPolicy(Qt::NoFocus);
    }
    GroupBox3 = MakeExtentGroup("Current/New Extent", GroupBox1, 100, {&Label2, &Label3},
                                {&tWidth, &tHeight});
    for (QLineEdit* field : {tWidth, tHeight}) field->installEventFilter(this);

    btnShrink = MakeButton("Shrink to fit", GroupBox1, QRect(49, 180, 100, 25));
    OKBtn = MakeButton("OK", this, QRect(28, 236, 75, 25));
    CancelBtn = MakeButton("Cancel", this, QRect(111, 236, 75, 25));
    // Enter presses Cancel, except on another button with the focus, which it presses.
    CancelBtn->setDefault(true);

    // Each call puts its second widget right after its first, so the chain has to be built in this
    // order.
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, tWidth);
    setTabOrder(tWidth, tHeight);
    setTabOrder(tHeight, btnShrink);

    connect(btnShrink, &QPushButton::clicked, this, [this] { btnShrinkClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });

    // rect().center() is half the dialog, (106, 135) for 214 x 272, so the size must be fixed
    // before this.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TResizeDlg::FormShow() { tWidth->setFocus(); }

bool TResizeDlg::KeyPasses(const QKeyEvent& event) {
    switch (event.key()) {
    // These keys can carry a control character as text, which the digit test below would refuse.
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        break;
    }
    // Keys that type nothing (arrows, Delete, Tab, Escape ...) are not characters to filter.
    const QString text = event.text();
    // Character 27 is Escape; it must pass so that QDialog can close on it.
    if (text.isEmpty() || (text.size() == 1 && text[0] == QChar(27))) return true;
    return text.size() == 1 && text[0] >= QChar('0') && text[0] <= QChar('9');
}

void TResizeDlg::btnShrinkClick() {
    tWidth->setText(minWidth->text());
    tHeight->setText(minHeight->text());
}

void TResizeDlg::OKBtnClick() { accept(); }

void TResizeDlg::CancelBtnClick() { reject(); }

void TResizeDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

bool TResizeDlg::eventFilter(QObject* watched, QEvent* e) {
    // Returning true swallows the key before the field handles it.
    if ((watched == tWidth || watched == tHeight) && e->type() == QEvent::KeyPress &&
        !KeyPasses(*static_cast<QKeyEvent*>(e)))
        return true;
    return QDialog::eventFilter(watched, e);
}
