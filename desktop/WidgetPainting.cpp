/*
 * Sets one Qt environment variable, leaving a value that is already set in force.
 */
#include "WidgetPainting.h"

#include <QByteArray>
#include <QtGlobal>

namespace WidgetPainting {

void PrepareBeforeApplication() {
    if (!qEnvironmentVariableIsSet("QT_NO_SUBTRACTOPAQUESIBLINGS"))
        qputenv("QT_NO_SUBTRACTOPAQUESIBLINGS", QByteArray("1"));
}

} // namespace WidgetPainting
