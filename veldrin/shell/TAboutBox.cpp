/*
 * Builds the About dialog at fixed pixel positions, without a layout, and paints the program's
 * picture in code. The constructor makes a sunken panel holding the picture and the texts, puts
 * the OK button below it and centres the dialog on the primary screen. The version and date labels
 * get placeholder texts that are meant to be replaced later.
 */
#include "TAboutBox.h"

#include "Colors.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About");
    setModal(true);
    setFixedSize(298, 209);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setGeometry(8, 8, 281, 161);
    // Without a layout nothing sizes a label, so each is fitted to its text here. A longer text
    // set later needs adjustSize again.
    auto label = [this](const QString& text, int left, int top) {
        auto* l = new QLabel(text, Panel1);
        l->move(left, top);
        l->adjustSize();
        return l;
    };
    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setGeometry(8, 8, 65, 57);
    // The size is read back from the label, so its geometry has to be set first.
    ProgramIcon->setPixmap(ProgramPicture(ProgramIcon->size()));
    ProductName = label("Veldrin Executive", 88, 16);
    Version = label("Version", 88, 40);
    VersDate = label("Date", 88, 56);
    Notice = label("Draws interlock logic and runs it live.", 8, 80);
    Comments = label("Freeware for building and executing veldrin diagrams", 8, 104);
    Comments->setWordWrap(true);
    // Replaces the one-line size the helper gave, so that the text wraps within 171 pixels.
    Comments->setGeometry(8, 104, 171, 26);
    ProductName->setObjectName("ProductName");
    Version->setObjectName("Version");
    VersDate->setObjectName("VersDate");
    Notice->setObjectName("Notice");
    Comments->setObjectName("Comments");

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(118, 178, 65, 26);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QPixmap TAboutBox::ProgramPicture(const QSize& size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // All positions are fractions of the size, so the picture scales. The body spans 0.15 to 0.85
    // of the height, which puts the input lines at 0.35 and 0.65 on its left edge.
    const QRectF body(w * 0.3, h * 0.15, w * 0.45, h * 0.7);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRect(body);
    p.drawText(body, Qt::AlignCenter, "&");
    p.setPen(QPen(ColorToQColor(clLime), 3));
    p.drawLine(QPointF(w * 0.05, h * 0.35), QPointF(body.left(), h * 0.35));
    p.setPen(QPen(ColorToQColor(clRed), 3)); // True and False give False
    p.drawLine(QPointF(w * 0.05, h * 0.65), QPointF(body.left(), h * 0.65));
    p.drawLine(QPointF(body.right(), h * 0.5), QPointF(w * 0.95, h * 0.5));
    return picture;
}
