#pragma once

#include <QWidget>
#include <functional>

// One indent marker of the ruler, drawn as the shape a word processor's ruler shows: the first
// indent a triangle pointing down, the left indent a triangle pointing up over a small box, the
// right indent a triangle pointing up. The window decides what pressing, dragging and releasing
// it does; the handlers get the pointer's x within the marker.
class TRulerMarker : public QWidget {
    Q_OBJECT
public:
    enum TShape { FirstIndentShape, LeftIndentShape, RightIndentShape };
    using THandler = std::function<void(TRulerMarker& marker, int x)>;

    TRulerMarker(TShape shape, QWidget* parent);

    TShape Shape() const { return shape_; }
    void SetHandlers(THandler mouseDown, THandler mouseMove, THandler mouseUp);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Deliver(const THandler& handler, QMouseEvent* event);

    TShape shape_;
    THandler mouseDown_;
    THandler mouseMove_;
    THandler mouseUp_;
};
