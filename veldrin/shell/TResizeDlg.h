#pragma once

#include <QDialog>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// "Resize Sheet": shows the smallest extent that still shows everything on the sheet and edits
// the sheet's new width and height. Only digits go into the size fields; Enter and Escape both
// close it with Cancel.
class TResizeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TResizeDlg(QWidget* parent = nullptr);

    static constexpr QSize kClientSize{214, 272};

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* minWidth = nullptr;
    QLineEdit* minHeight = nullptr;
    QLineEdit* tWidth = nullptr;
    QLineEdit* tHeight = nullptr;
    QPushButton* btnShrink = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void FormShow();
    // The key filter of the size fields: whether a typed character goes in.
    static bool KeyPasses(const QKeyEvent& event);
    void btnShrinkClick();
    void OKBtnClick();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};
