#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The About box: the program's icon, title and a second line, and two figures about the
// computer's memory. Created from the installed language module's description when one is
// installed, like every window.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // memInfo: where the memory figures are read (the system's, unless a test says otherwise).
    explicit TAboutBox(QWidget* owner, const QString& memInfo = "/proc/meminfo");

    QLabel* ProgramIcon;
    QLabel* Label1;
    QLabel* Label2;
    QFrame* Bevel1;
    QLabel* Label3;
    QLabel* PhysMem;
    QLabel* Label4;
    QLabel* FreeRes;
    QPushButton* OKButton;

    void FormCreate(const QString& memInfo);
};
