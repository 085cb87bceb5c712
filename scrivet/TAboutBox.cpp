/*
 * Builds the About box in a fixed order: controls with built-in texts and positions, then the
 * language module's changes, then the memory figures. The controls must exist and carry their
 * object names before ReloadFormResources, because the reader finds them by name. FormCreate comes
 * last so that captions from a resource cannot replace the figures.
 */
#include "TAboutBox.h"

#include "FormResources.h"
#include "MemoryStatus.h"
#include "ToolbarPictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// The label is in no layout, so it must be sized to its text here.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* owner, const QString& memInfo) : QDialog(owner) {
    setObjectName("AboutBox");
    setWindowTitle("About Scrivet");
    setFixedSize(357, 243);
    QFont font("MS Sans Serif");
    font.setPointSize(8);
    // Set before the children are made: they inherit this font, and MakeLabel measures their text
    // with it.
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setGeometry(8, 12, 64, 64);
    ProgramIcon->setPixmap(ProgramPicture(64));
    ProgramIcon->setAttribute(Qt::WA_TranslucentBackground);

    Label1 = MakeLabel(this, "Label1", "Scrivet 1.0", 81, 22);
    QFont title = Label1->font();
    title.setBold(true);
    title.setPointSize(10);
    Label1->setFont(title);
    // MakeLabel sized the label for the smaller, plain font, so the bold 10-point text needs
    // measuring again.
    Label1->adjustSize();
    Label2 = MakeLabel(this, "Label2", "A small editor for rich text", 81, 45);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(81, 134, 260, 2);

    Label3 = MakeLabel(this, "Label3", "Physical Memory Available to Windows:", 81, 145);
    // Empty until FormCreate fills it in, as is FreeRes.
    PhysMem = MakeLabel(this, "PhysMem", {}, 275, 145);
    Label4 = MakeLabel(this, "Label4", "Memory in Use:", 81, 167);
    FreeRes = MakeLabel(this, "FreeRes", {}, 276, 167);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(269, 208, 75, 25);
    // The default button; Escape, the cancel key, closes the box as well.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    // During construction metaObject() is still that of TAboutBox, so the resource of a class
    // derived from it would not be read here. An EError leaves the constructor, and the base class
    // then deletes the children.
    ReloadFormResources(*this);
    FormCreate(memInfo);
}

// If the file cannot be read the labels show "0 KB" and "0 %".
void TAboutBox::FormCreate(const QString& memInfo) {
    const TMemoryStatus status = ReadMemoryStatus(memInfo);
    PhysMem->setText(FormatPhysicalMemory(status.TotalPhysicalKB));
    // Its earlier size was that of an empty text or of a resource's caption.
    PhysMem->adjustSize();
    FreeRes->setText(FormatMemoryLoad(status.MemoryLoad));
    FreeRes->adjustSize();
}
