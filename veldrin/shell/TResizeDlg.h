#pragma once

#include <QDialog>

class TResizeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TResizeDlg(QWidget* parent = nullptr);
};
