/*
 * Splits a hint at its first bar and sets tool tip and status tip, using one template because
 * QAction and QWidget share these setters by name but not through a base class.
 */
#include "Hints.h"

#include <QAction>
#include <QWidget>

namespace {

template <class TControl> void SetHintOf(TControl* control, const QString& hint) {
    // "Open|Open a file" has its bar at 4: left(4) gives "Open", mid(5) "Open a file".
    const qsizetype bar = hint.indexOf('|');
    control->setToolTip(bar < 0 ? hint : hint.left(bar));
    control->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

} // namespace

void SetHint(QAction* action, const QString& hint) {
    SetHintOf(action, hint);
}

void SetHint(QWidget* control, const QString& hint) {
    SetHintOf(control, hint);
}
