/*
 * Paints one indent marker and passes its mouse events to the handlers set by SetHandlers. Press,
 * move and release all go through Deliver, which runs the handler inside RunCommand; the marker
 * itself never moves or keeps drag state.
 */
#include "TRulerMarker.h"

#include "CommandRunner.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

TRulerMarker::TRulerMarker(TShape shape, QWidget* parent) : QWidget(parent), shape_(shape) {
    setCursor(Qt::SizeHorCursor);
}

void TRulerMarker::SetHandlers(THandler mouseDown, THandler mouseMove, THandler mouseUp) {
    mouseDown_ = std::move(mouseDown);
    mouseMove_ = std::move(mouseMove);
    mouseUp_ = std::move(mouseUp);
}

void TRulerMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(0xD0, 0xD0, 0xD0));
    // Only the width scales; heights are fixed. A width of 10 gives w 9 and a tip at 4.5, and the
    // half-pixel corners keep the outline inside the widget.
    const qreal w = width() - 1;
    const qreal mid = w / 2;
    switch (shape_) {
    case FirstIndentShape:
        painter.drawPolygon(QPolygonF({{0.5, 0.5}, {w - 0.5, 0.5}, {mid, 7.5}}));
        break;
    case LeftIndentShape:
        painter.drawPolygon(QPolygonF({{mid, 0.5}, {w - 0.5, 6.5}, {0.5, 6.5}}));
        painter.drawRect(QRectF(0.5, 6.5, w - 1, 3.5));
        break;
    case RightIndentShape:
        painter.drawPolygon(QPolygonF({{mid, 0.5}, {w - 0.5, 7.5}, {0.5, 7.5}}));
        break;
    }
}

void TRulerMarker::Deliver(const THandler& handler, QMouseEvent* event) {
    if (!handler) return;
    const int x = static_cast<int>(event->position().x());
    RunCommand([&] { handler(*this, x); });
}

void TRulerMarker::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Deliver(mouseDown_, event);
}

void TRulerMarker::mouseMoveEvent(QMouseEvent* event) {
    // Without mouse tracking Qt sends moves only while a button is held, but that may be any
    // button. During a drag x can be negative or beyond the marker's width.
    Deliver(mouseMove_, event);
}

void TRulerMarker::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Deliver(mouseUp_, event);
}
