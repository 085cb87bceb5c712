#include "ApplicationTitle.h"

#include <QGuiApplication>

void SetApplicationTitle() {
    // Only the name: a display name would be appended by Qt to every window's caption.
    QGuiApplication::setApplicationName("Veldrin Exec");
}
