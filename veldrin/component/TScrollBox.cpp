/*
 * Shows child controls on a content widget that can be scrolled and zoomed. Children live on
 * content_ from the start, while the QScrollArea around it is made by EnsureArea on the first show
 * or request. Inserting, removing, moving or resizing a child leads to ContentMayChange, which
 * grows the content at once and queues one exact measurement by UpdateContentSize. Zoom changes go
 * through ViewScaleChanged, which rescales the bars and measures again. TNaturalSizeScope uses the
 * same path to show a box at 100 % for a while.
 */
#include "TScrollBox.h"

#include "Geometry.h"
#include "TControlProps.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Scroll boxes waiting to measure their content. One posted call serves them all: a posted
// event of each box's own would be searched for in the queue when the box is deleted, which a
// diagram of thousands of sheets that never ran an event loop (the headless runner's) pays for
// every sheet.
std::vector<QPointer<TScrollBox>>& PendingRemeasure() {
    static std::vector<QPointer<TScrollBox>> pending;
    return pending;
}

void RemeasurePending() {
    // The list is taken over before any box is measured, so a box that registers during the loop
    // goes into a fresh list. That list must be empty, because ContentMayChange posts the next
    // call only then. A box deleted in the meantime is a null QPointer and is passed over.
    const std::vector<QPointer<TScrollBox>> pending = std::move(PendingRemeasure());
    PendingRemeasure().clear();
    for (const QPointer<TScrollBox>& box : pending)
        if (box) box->UpdateContentSize();
}
} // namespace

const TClassInfo& TScrollBox::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TScrollBox", &TWinControl::StaticClass(),
                     [](TComponent* owner) { return new TScrollBox(owner); });
        c.Object<TScrollBox>("HorzScrollBar", &TControlScrollBar::StaticClass(),
                             [](const TScrollBox* o) -> TPersistent* { return o->HorzScrollBar(); });
        c.Object<TScrollBox>("VertScrollBar", &TControlScrollBar::StaticClass(),
                             [](const TScrollBox* o) -> TPersistent* { return o->VertScrollBar(); });
        TControlProps::Align(c);
        TControlProps::ContainerProperties(c, clWindow, true);
        return c;
    }();
    return info;
}

TScrollBox::TScrollBox(TComponent* owner)
    : TWinControl(owner), horz_(std::make_unique<TControlScrollBar>()),
      vert_(std::make_unique<TControlScrollBar>()) {
    // The content waits inside the box, hidden, until the box is first shown (see EnsureArea).
    content_ = new QWidget(this);
    // Creating a widget queues a polish request. Dropping it keeps the queue short when no event
    // loop runs; Qt polishes the widget before it is first shown in any case.
    QCoreApplication::removePostedEvents(content_, QEvent::PolishRequest);
    content_->hide();
    content_->installEventFilter(this);
    SetParentColor(true);
    SetBounds(0, 0, 185, 41);
}

TScrollBox::~TScrollBox() = default;

QWidget* TScrollBox::ClientWidget() { return content_; }

QScrollArea* TScrollBox::ScrollArea() {
    EnsureArea();
    return area_;
}

void TScrollBox::EnsureArea() {
    if (area_) return;
    area_ = new QScrollArea(this);
    area_->setFrameShape(QFrame::NoFrame);
    // The content keeps the size UpdateContentSize gives it instead of being stretched to the
    // viewport.
    area_->setWidgetResizable(false);
    area_->setGeometry(rect());
    ApplyViewportColor();
    for (QScrollBar* bar : {area_->horizontalScrollBar(), area_->verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (OnScroll) OnScroll();
        });
        // A position set while the content was still too small can only be reached once the range
        // has grown, so the pending positions are tried again at each change of range.
        connect(bar, &QScrollBar::rangeChanged, this, [this] {
            horz_->ApplyPendingPosition();
            vert_->ApplyPendingPosition();
        });
    }
    horz_->Attach(area_->horizontalScrollBar());
    vert_->Attach(area_->verticalScrollBar());
    // This moves content_ from the box into the area's viewport and shows it, ending the hide() of
    // the constructor. The bars are connected and attached by now, so they follow the range this
    // sets.
    area_->setWidget(content_);
    horz_->ApplyPendingPosition();
    vert_->ApplyPendingPosition();
    // A box not shown yet shows its new child with itself; one being shown has shown its
    // children already.
    if (isVisible()) area_->show();
}

QRect TScrollBox::VisibleRect() const {
    // What the bars show; before there are bars, the positions they will take.
    const QPoint at = area_ ? QPoint(area_->horizontalScrollBar()->value(),
                                     area_->verticalScrollBar()->value())
                            : QPoint(horz_->PixelPosition(), vert_->PixelPosition());
    const QRect pixels(at, ViewportSize());
    const double scale = ContentScale();
    if (scale == 1.0) return pixels;
    // Only what is wholly in view: the first unit starting in it to the last one ending in it.
    const int left = int(std::ceil(pixels.left() / scale));
    const int top = int(std::ceil(pixels.top() / scale));
    // At a scale of 1.5, a view 100 pixels wide starting at pixel 10 has its left at 7 (6.67
    // rounded up) and its right at 73 (73.33 rounded down), so it is 66 units wide.
    const int right = int(std::floor((pixels.left() + pixels.width()) / scale));
    const int bottom = int(std::floor((pixels.top() + pixels.height()) / scale));
    // When less than one whole unit is in view, right can fall below left; the size is then 0.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

QSize TScrollBox::ViewportSize() const { return area_ ? area_->viewport()->size() : size(); }

void TScrollBox::SetZoom(double zoom, const QPoint& anchor) {
    // Clamped before the comparison, so zooming further at either limit changes nothing.
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == zoom_) return;
    const double before = ContentScale();
    // The content point under the anchor, in unscaled units. With the bar at 100, the anchor at 50
    // and the scale going from 1 to 2, the point is 150 and the new position is 150 * 2 - 50 =
    // 250.
    const QPointF held =
        (QPointF(horz_->PixelPosition(), vert_->PixelPosition()) + QPointF(anchor)) / before;
    zoom_ = zoom;
    // Must come before the new positions are set: it gives the bars their new scale and the
    // content its new size.
    ViewScaleChanged();
    const double after = ContentScale();
    horz_->SetPixelPosition(int(std::lround(held.x() * after - anchor.x())));
    vert_->SetPixelPosition(int(std::lround(held.y() * after - anchor.y())));
}

void TScrollBox::ViewScaleChanged() {
    TWinControl::ViewScaleChanged();
    horz_->SetScale(ContentScale());
    vert_->SetScale(ContentScale());
    UpdateContentSize();
}

void TScrollBox::InsertControl(TControl* control) {
    TWinControl::InsertControl(control);
    control->installEventFilter(this);
    ContentMayChange(control);
}

void TScrollBox::RemoveControl(TControl* control) {
    TWinControl::RemoveControl(control);
    control->removeEventFilter(this);
    // No measurement is queued while the box is freeing its children.
    if (!FreeingChildren()) ContentMayChange(nullptr);
}

void TScrollBox::ContentMayChange(TControl* control) {
    // Only growth happens here: content of 200 by 100 with a control reaching to 150 by 300
    // becomes 200 by 300. Shrinking needs a look at all children and is left to the queued
    // measurement. A null control, as after a removal, only queues it.
    if (control && control->Align() == alNone) {
        const QSize grown = content_->size().expandedTo(ScaledExtent(control));
        if (grown != content_->size()) content_->resize(grown);
    }
    if (remeasurePending_) return;
    remeasurePending_ = true;
    // Tested before this box is added: the first box to wait posts the call, and later ones just
    // join the list.
    if (PendingRemeasure().empty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &RemeasurePending,
                                  Qt::QueuedConnection);
    PendingRemeasure().emplace_back(this);
}

void TScrollBox::UpdateContentSize() {
    // Cleared first, so a change from here on can queue the box again.
    remeasurePending_ = false;
    QSize extent(0, 0);
    // Aligned children do not count towards the extent; a box without unaligned ones gets content
    // of size 0 by 0.
    for (TControl* c : ControlList())
        if (c->Align() == alNone) extent = extent.expandedTo(ScaledExtent(c));
    content_->resize(extent);
}

QSize TScrollBox::ScaledExtent(const TControl* control) const {
    const double scale = ContentScale();
    if (scale == 1.0)
        return {control->Left() + control->Width(), control->Top() + control->Height()};
    const QRect r = ScaledRect(control->BoundsRect(), scale);
    // Left plus width, because QRect::right() is one less than the edge.
    return {r.left() + r.width(), r.top() + r.height()};
}

void TScrollBox::resizeEvent(QResizeEvent* e) {
    // Before the first show there is no area; EnsureArea gives it the box's size when it makes it.
    if (area_) area_->setGeometry(rect());
    TWinControl::resizeEvent(e);
}

void TScrollBox::showEvent(QShowEvent* e) {
    EnsureArea();
    TWinControl::showEvent(e);
}

void TScrollBox::ColorChanged() {
    TWinControl::ColorChanged();
    ApplyViewportColor();
}

void TScrollBox::ApplyViewportColor() {
    // A colour set before the area exists is not lost, as EnsureArea calls this again.
    if (!area_) return;
    QPalette pal = area_->viewport()->palette();
    pal.setColor(QPalette::Window, ColorToQColor(Color()));
    area_->viewport()->setPalette(pal);
    area_->viewport()->setAutoFillBackground(true);
}

bool TScrollBox::eventFilter(QObject* watched, QEvent* e) {
    // A child that moves or grows changes the scrolling range.
    if (watched != content_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize))
        ContentMayChange(qobject_cast<TControl*>(watched));
    return TWinControl::eventFilter(watched, e);
}

// --- pictures at 100 % --------------------------------------------------------------------------

TNaturalSizeScope::TNaturalSizeScope(QWidget* content) {
    auto* control = dynamic_cast<TControl*>(content);
    TScrollBox* box = control ? dynamic_cast<TScrollBox*>(control->Parent()) : nullptr;
    // Without a scroll box as the control's parent, or at 100 % already, box_ stays null and the
    // destructor has nothing to undo.
    if (!box || box->Zoom() == 1.0) return;
    box_ = box;
    zoom_ = box->Zoom();
    // Saved before SetZoom, which moves the bars.
    scroll_ = {box->HorzScrollBar()->PixelPosition(), box->VertScrollBar()->PixelPosition()};
    box->SetZoom(1.0, QPoint());
}

TNaturalSizeScope::~TNaturalSizeScope() {
    // box_ is also null when the box was deleted during the scope.
    if (!box_ || box_->IsDestroying()) return;
    // The zoom goes back first, since the saved positions are pixels at that zoom.
    box_->SetZoom(zoom_, QPoint());
    box_->HorzScrollBar()->SetPixelPosition(scroll_.x());
    box_->VertScrollBar()->SetPixelPosition(scroll_.y());
}
