#pragma once

#include <QString>

class QAction;
class QWidget;

// A hint "Short|Long" shows its short part as the tool tip and its long part in the status bar;
// a hint without "|" shows in both.
void SetHint(QAction* action, const QString& hint);
void SetHint(QWidget* control, const QString& hint);
