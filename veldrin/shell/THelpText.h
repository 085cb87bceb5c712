#pragma once

#include <QDialog>

class QFrame;
class QPushButton;
class QTextEdit;

// The help window, "Veldrin Executive Help": the rich-text help file kept beside the program,
// editable, written back with "Save". The file is read once, when the window is made; closing
// the window only hides it, so unsaved edits are still there when it is shown again.
class THelpText : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kFileName = "VeldrinHelpFile.rtf";

    // folder: where the help file lies; the program's own folder unless a test gives another.
    explicit THelpText(QWidget* parent = nullptr, const QString& folder = {});

    QString HelpFilePath() const { return helpFilePath_; }

    QFrame* Panel1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void FormCreate();
    void btnSaveClick();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QString helpFilePath_;
};
