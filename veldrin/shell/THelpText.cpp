#include "THelpText.h"

#include "CommandRunner.h"
#include "TRichTextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTextEdit>

namespace {
// The client area the controls are placed in; they keep their distances to its right and
// bottom edges as the window is resized.
constexpr QSize kDesignSize(600, 477);
} // namespace

THelpText::THelpText(QWidget* parent, const QString& folder) : QDialog(parent) {
    setWindowTitle("Veldrin Executive Help");
    setModal(false);
    setSizeGripEnabled(true);
    move(236, 146);
    resize(kDesignSize);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    RichEdit1 = new QTextEdit(Panel1);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setTabChangesFocus(false); // the Tab key types a tab
    RichEdit1->setAcceptRichText(true);
    btnSave = new QPushButton("Save", Panel1);
    btnSave->setObjectName("btnSave");
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", this);
    BitBtn1->setObjectName("BitBtn1");
    connect(btnSave, &QPushButton::clicked, this, Guarded([this] { btnSaveClick(); }));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::hide);
    setTabOrder(RichEdit1, btnSave);
    setTabOrder(btnSave, BitBtn1);

    const QString home = folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
    helpFilePath_ = QDir::toNativeSeparators(QDir(home).filePath(kFileName));
    FormCreate();
}

void THelpText::FormCreate() {
    if (!QFileInfo::exists(helpFilePath_)) {
        RichEdit1->setPlainText(QString("Help file \"%1\" was not found.").arg(kFileName));
        return;
    }
    // A file that cannot be read is reported in the error box; the window opens empty.
    if (!RunCommand([this] { TRichTextFile::Load(*RichEdit1->document(), helpFilePath_); }))
        RichEdit1->clear();
    RichEdit1->moveCursor(QTextCursor::Start); // shown from its beginning
}

void THelpText::btnSaveClick() {
    TRichTextFile::Save(*RichEdit1->document(), helpFilePath_);
    RichEdit1->document()->setModified(false);
}

void THelpText::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int dw = width() - kDesignSize.width(), dh = height() - kDesignSize.height();
    Panel1->setGeometry(8, 8, 582 + dw, 414 + dh);
    RichEdit1->setGeometry(8, 8, 566 + dw, 358 + dh);
    btnSave->setGeometry(485 + dw, 379 + dh, 75, 25);
    BitBtn1->setGeometry(493 + dw, 435 + dh, 75, 25);
    update();
}
