#include "TScrollBox.h"

#include "TControlProps.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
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

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) {
    area_ = new QScrollArea(this);
    area_->setFrameShape(QFrame::NoFrame);
    area_->setWidgetResizable(false);
    content_ = new QWidget;
    content_->installEventFilter(this);
    area_->setWidget(content_);
    horz_ = std::make_unique<TControlScrollBar>(area_->horizontalScrollBar());
    vert_ = std::make_unique<TControlScrollBar>(area_->verticalScrollBar());
    for (QScrollBar* bar : {area_->horizontalScrollBar(), area_->verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (OnScroll) OnScroll();
        });
        connect(bar, &QScrollBar::rangeChanged, this, [this] {
            horz_->ApplyPendingPosition();
            vert_->ApplyPendingPosition();
        });
    }
    SetParentColor(true);
    SetBounds(0, 0, 185, 41);
}

TScrollBox::~TScrollBox() = default;

QWidget* TScrollBox::ClientWidget() { return content_; }

QRect TScrollBox::VisibleRect() const {
    return {area_->horizontalScrollBar()->value(), area_->verticalScrollBar()->value(),
            area_->viewport()->width(), area_->viewport()->height()};
}

void TScrollBox::InsertControl(TControl* control) {
    TWinControl::InsertControl(control);
    control->installEventFilter(this);
    ContentMayChange(control);
}

void TScrollBox::RemoveControl(TControl* control) {
    TWinControl::RemoveControl(control);
    control->removeEventFilter(this);
    if (!FreeingChildren()) ContentMayChange(nullptr);
}

void TScrollBox::ContentMayChange(TControl* control) {
    if (control && control->Align() == alNone) {
        const QSize grown = content_->size().expandedTo(
            QSize(control->Left() + control->Width(), control->Top() + control->Height()));
        if (grown != content_->size()) content_->resize(grown);
    }
    if (remeasurePending_) return;
    remeasurePending_ = true;
    if (PendingRemeasure().empty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &RemeasurePending,
                                  Qt::QueuedConnection);
    PendingRemeasure().emplace_back(this);
}

void TScrollBox::UpdateContentSize() {
    remeasurePending_ = false;
    int w = 0, h = 0;
    for (TControl* c : ControlList()) {
        if (c->Align() != alNone) continue;
        w = std::max(w, c->Left() + c->Width());
        h = std::max(h, c->Top() + c->Height());
    }
    content_->resize(w, h);
}

void TScrollBox::resizeEvent(QResizeEvent* e) {
    area_->setGeometry(rect());
    TWinControl::resizeEvent(e);
}

void TScrollBox::ColorChanged() {
    TWinControl::ColorChanged();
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
