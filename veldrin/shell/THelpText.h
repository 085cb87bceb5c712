#pragma once

#include <QDialog>

class THelpText : public QDialog {
    Q_OBJECT
public:
    explicit THelpText(QWidget* parent = nullptr);
};
