#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The About box: product name, version, date and a short description. The main window fills
// in the version and the date when it is first shown, and shows the box modally.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* VersDate = nullptr;
    QLabel* Notice = nullptr;
    QLabel* Comments = nullptr;
    QPushButton* OKButton = nullptr;

    // The program's icon, drawn: an AND gate with one True and one False input, so False.
    static QPixmap ProgramPicture(const QSize& size);
};
