#include "TWinControl.h"

#include "Geometry.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cmath>

const TClassInfo& TWinControl::StaticClass() {
    static const TClassInfo info("TWinControl", &TControl::StaticClass());
    return info;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

void TWinControl::InsertControl(TControl* control) {
    controls_.push_back(control);
    control->QWidget::setParent(ClientWidget());
    control->QWidget::setGeometry(ScaledRect(control->BoundsRect(), ContentScale()));
    if (control->Visible() && ShowsControl(control)) control->QWidget::setVisible(true);
    // A new widget starts on top of its siblings. Non-windowed controls go on top of the other
    // non-windowed ones, under every window; only the new control is restacked, so filling a
    // sheet stays linear.
    RaiseWidget(control);
    if (!control->IsWindowed()) {
        auto firstWindowed = std::find_if(controls_.begin(), controls_.end() - 1,
                                          [](TControl* c) { return c->IsWindowed(); });
        if (firstWindowed != controls_.end() - 1) {
            TControl* above = *firstWindowed;
            controls_.pop_back();
            controls_.insert(firstWindowed, control);
            control->stackUnder(above);
        }
    }
}

QSize TWinControl::ClientSize() {
    QWidget* client = ClientWidget();
    const double scale = ContentScale();
    if (scale == 1.0) return client->size();
    // Zoomed, the widget is only a picture of the bounds: its size, rounded, would drift.
    if (client == this) return {std::max(0, Width()), std::max(0, Height())};
    return {int(std::lround(client->width() / scale)), int(std::lround(client->height() / scale))};
}

void TWinControl::ViewScaleChanged() {
    TControl::ViewScaleChanged();
    for (TControl* c : controls_) c->ViewScaleChanged();
}

void TWinControl::RaiseWidget(TControl* control) {
    const QWidget* parent = control->parentWidget();
    if (parent && !parent->children().isEmpty() && parent->children().constLast() == control)
        return;
    control->raise();
}

void TWinControl::RemoveControl(TControl* control) {
    // Searched from the top: children usually go last to first.
    auto it = std::find(controls_.rbegin(), controls_.rend(), control);
    if (it != controls_.rend()) controls_.erase(std::next(it).base());
}

void TWinControl::RaiseControl(TControl* control) {
    RemoveControl(control);
    controls_.push_back(control);
    if (!control->IsWindowed()) {
        auto firstWindowed = std::find_if(controls_.begin(), controls_.end() - 1,
                                          [](TControl* c) { return c->IsWindowed(); });
        controls_.pop_back();
        controls_.insert(firstWindowed, control);
    }
    SyncStacking();
}

void TWinControl::PlaceControlAfter(TControl* control, const TControl* previous) {
    auto at = std::find(controls_.begin(), controls_.end(), control);
    if (at == controls_.end()) return;
    controls_.erase(at);
    const bool windowed = control->IsWindowed();
    auto to = controls_.end();
    if (previous && previous->IsWindowed() == windowed)
        to = std::find(controls_.begin(), controls_.end(), previous);
    if (to != controls_.end())
        ++to;
    else
        to = std::find_if(controls_.begin(), controls_.end(),
                          [windowed](TControl* c) { return c->IsWindowed() == windowed; });
    to = controls_.insert(to, control);
    if (++to != controls_.end())
        control->stackUnder(*to);
    else
        control->raise();
}

void TWinControl::LowerControl(TControl* control) {
    RemoveControl(control);
    if (control->IsWindowed()) {
        auto firstWindowed = std::find_if(controls_.begin(), controls_.end(),
                                          [](TControl* c) { return c->IsWindowed(); });
        controls_.insert(firstWindowed, control);
    } else {
        controls_.insert(controls_.begin(), control);
    }
    SyncStacking();
}

void TWinControl::SyncStacking() {
    for (TControl* c : controls_) c->raise();
}

void TWinControl::GetChildren(std::vector<TComponent*>& children, const TComponent* root) const {
    for (bool windowed : {false, true})
        for (TControl* c : controls_)
            if (c->IsWindowed() == windowed && c->Owner() == root) children.push_back(c);
}

void TWinControl::AlignControls() {
    for (TControl* c : std::vector<TControl*>(controls_)) c->RequestAlign();
}

void TWinControl::Destroying() {
    // The widgets of a diagram that was never shown (the headless runner's) still hold the
    // polish request Qt posts for every new widget; deleting each would then search the whole
    // queue of posted events. Widgets are polished when first shown, so the requests can go, in
    // one pass, before a tree of controls is taken apart.
    if (!controls_.empty() && !Parent())
        QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    // Children go first, last to first, each announced while it is still whole. Their widgets
    // are deleted with this control's own widget (TControl::DeleteLater), in one pass over the
    // list of Qt children instead of a search of that list for each child.
    freeingChildren_ = true;
    while (!controls_.empty()) {
        TControl* child = controls_.back();
        if (child->IsDestroying()) {
            controls_.pop_back();
            continue;
        }
        TComponent::Free(child);
    }
    TControl::Destroying();
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    for (TControl* c : std::vector<TControl*>(controls_)) c->ParentFontChanged();
}

void TWinControl::ColorChanged() {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorToQColor(Color()));
    setPalette(pal);
    TControl::ColorChanged();
    for (TControl* c : std::vector<TControl*>(controls_)) c->ParentColorChanged();
}

void TWinControl::resizeEvent(QResizeEvent* e) {
    TControl::resizeEvent(e);
    AlignControls();
}
