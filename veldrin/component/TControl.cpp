#include "TControl.h"

#include "CommandRunner.h"
#include "Geometry.h"
#include "TPopupMenu.h"
#include "TWinControl.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QToolTip>
#include <cmath>

namespace {
const QStringList kAlignNames{"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};

// Where controls are made: a widget made without a parent measures its font against a screen
// at once, and Qt then keeps a window's data for it for good.
int madeForParent = 0;

QWidget* Nursery() {
    static QPointer<QWidget> nursery;
    if (!nursery) {
        nursery = new QWidget;
        qAddPostRoutine([] { delete nursery.data(); });
    }
    return nursery;
}

Qt::CursorShape CursorShape(TCursor c) {
    switch (c) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSize: return Qt::SizeAllCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: case crSQLWait: return Qt::WaitCursor;
    case crDrag: case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop: case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

TMouseButton ButtonFromQt(Qt::MouseButton b) {
    if (b == Qt::RightButton) return mbRight;
    if (b == Qt::MiddleButton) return mbMiddle;
    return mbLeft;
}
} // namespace

const TClassInfo& TControl::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TControl", &TComponent::StaticClass());
        // Pages of a page control take their bounds from it: theirs are not stored.
        auto bounds = [](TPropInfo& p) {
            p.Stored = [](const TPersistent* o) {
                return static_cast<const TControl*>(o)->IsBoundsStored();
            };
            p.Range = {{-kMaxCoordinate, kMaxCoordinate}};
        };
        bounds(c.Int<TControl>("Left", &TControl::Left, &TControl::SetLeft));
        bounds(c.Int<TControl>("Top", &TControl::Top, &TControl::SetTop));
        bounds(c.Int<TControl>("Width", &TControl::Width, &TControl::SetWidth));
        bounds(c.Int<TControl>("Height", &TControl::Height, &TControl::SetHeight));
        return c;
    }();
    return info;
}

TControl::TControl(TComponent* owner)
    : QWidget(Nursery()), TComponent(owner), font_(std::make_unique<TFont>()) {
    font_->OnChange = [this] {
        parentFont_ = false;
        fontPending_ = false;
        ApplyFont();
        FontChanged();
    };
    // Qt posts every new widget a request to polish it. A control is polished when it is first
    // shown; a diagram's thousands of hidden controls would otherwise keep Qt's queue of posted
    // events long, and each later event posted to one of them, and its deletion, searches that
    // queue from end to end.
    QCoreApplication::removePostedEvents(this, QEvent::PolishRequest);
    QWidget::setVisible(false);
    // A control made for a parent takes its font when it is placed (most take the parent's);
    // one left without a parent widget gets its own then (TakePendingFont).
    if (madeForParent == 0) {
        ApplyFont();
        QWidget::setParent(nullptr);
    } else {
        fontPending_ = true;
    }
}

void TControl::TakePendingFont() {
    if (!fontPending_) return;
    fontPending_ = false;
    ApplyFont();
}

TControl::TMadeForParent::TMadeForParent() { ++madeForParent; }

TControl::TMadeForParent::~TMadeForParent() { --madeForParent; }

void TControl::LeaveNursery(TComponent* component) {
    auto* control = dynamic_cast<TControl*>(component);
    if (!control) return;
    control->TakePendingFont();
    if (control->parentWidget() == Nursery()) control->QWidget::setParent(nullptr);
}

TControl::~TControl() {
    font_->OnChange = nullptr;
}

void TControl::Destroying() {
    TComponent::Destroying();
    if (parent_) {
        goesWithParent_ = parent_->FreeingChildren();
        parent_->RemoveControl(this);
    }
    parent_ = nullptr;
}

void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent_) parent_->RemoveControl(this);
    parent_ = parent;
    if (parent_) {
        parent_->InsertControl(this);
        if (parentFont_) ParentFontChanged();
        TakePendingFont(); // one that keeps a font of its own
        if (parentColor_) ParentColorChanged();
        RequestAlign();
    } else {
        TakePendingFont();
        QWidget::setParent(nullptr);
        QWidget::setVisible(false);
    }
}

void TControl::EmbedIn(QWidget* host) {
    TakePendingFont();
    QWidget::setParent(host);
    ApplyGeometry();
    QWidget::setVisible(host && visible_);
}

void TControl::SetParentComponent(TComponent* parent) {
    if (auto* win = dynamic_cast<TWinControl*>(parent)) SetParent(win);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
    BoundsChanged();
    if (auto* win = dynamic_cast<TWinControl*>(this)) win->AlignControls();
}

void TControl::ApplyGeometry() { setGeometry(ScaledRect(BoundsRect(), ViewScale())); }

double TControl::ViewScale() const { return parent_ ? parent_->ContentScale() : 1.0; }

QPoint TControl::LogicalPoint(const QPointF& widgetPoint) const {
    const double scale = ViewScale();
    if (scale == 1.0) return widgetPoint.toPoint();
    const QPointF inParent = widgetPoint + QPointF(pos());
    return {int(std::floor(inParent.x() / scale)) - left_, int(std::floor(inParent.y() / scale)) - top_};
}

QPoint TControl::WidgetPoint(const QPoint& logicalPoint) const {
    const double scale = ViewScale();
    if (scale == 1.0) return logicalPoint;
    return QPoint(int(std::lround((left_ + logicalPoint.x()) * scale)),
                  int(std::lround((top_ + logicalPoint.y()) * scale))) -
           pos();
}

void TControl::ScaleCanvas(QPainter& canvas) const {
    const double scale = ViewScale();
    if (scale != 1.0) canvas.scale(scale, scale);
}

QRect TControl::CanvasRect() const { return ViewScale() == 1.0 ? rect() : ClientRect(); }

void TControl::ViewScaleChanged() {
    const QSize before = size();
    ApplyGeometry();
    // A widget that changed size is painted anew anyway; one asked for a paint as well would
    // be looked at twice by Qt, thousands of times over on a big sheet.
    if (size() == before) update();
}

void TControl::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    CaptionChanged();
    update();
}

void TControl::SetHint(const QString& hint) {
    if (hint == hint_) return;
    hint_ = hint;
    ApplyTooltip();
}

void TControl::SetShowHint(bool v) {
    if (v == showHint_) return;
    showHint_ = v;
    ApplyTooltip();
}

void TControl::ApplyTooltip() {
    // The short part of a hint ("short|long") is the tooltip; the long part is for status bars.
    setToolTip(showHint_ ? hint_.section('|', 0, 0) : QString());
}

void TControl::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    if (parent_) QWidget::setVisible(v && parent_->ShowsControl(this));
}

void TControl::SetCursor(TCursor v) {
    if (v == cursor_) return;
    cursor_ = v;
    setCursor(CursorShape(v));
}

void TControl::SetColor(TColor v) {
    parentColor_ = false;
    if (v == color_) return;
    color_ = v;
    ColorChanged();
}

void TControl::SetParentColor(bool v) {
    if (v == parentColor_) return;
    parentColor_ = v;
    if (v) ParentColorChanged();
}

void TControl::ParentColorChanged() {
    if (!parentColor_ || !parent_) return;
    color_ = parent_->Color();
    ColorChanged();
}

void TControl::ColorChanged() { update(); }

void TControl::SetParentFont(bool v) {
    if (v == parentFont_) return;
    parentFont_ = v;
    if (v) ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!parentFont_ || !parent_) return;
    fontPending_ = false;
    const auto handler = std::move(font_->OnChange);
    font_->OnChange = nullptr;
    font_->Assign(*parent_->Font());
    font_->OnChange = handler;
    ApplyFont();
    FontChanged();
}

void TControl::ApplyFont() {
    // A control that takes its parent's font holds the same font as its parent's widget: it
    // shares that one instead of a copy of its own (Qt passes a widget's font on to children
    // that set none). Without a parent control it keeps its copy.
    if (parentFont_ && parent_) {
        if (testAttribute(Qt::WA_SetFont)) QWidget::setFont(QFont());
    } else {
        setFont(font_->ToQFont());
    }
}

void TControl::FontChanged() { update(); }

void TControl::SetAlign(TAlign v) {
    if (v == align_) return;
    align_ = v;
    RequestAlign();
}

void TControl::RequestAlign() {
    if (align_ == alNone || !parent_ || applyingAlign_) return;
    applyingAlign_ = true;
    const QSize client = parent_->ClientSize();
    const int pw = client.width(), ph = client.height();
    switch (align_) {
    case alClient: SetBounds(0, 0, pw, ph); break;
    case alTop: SetBounds(0, 0, pw, height_); break;
    case alBottom: SetBounds(0, ph - height_, pw, height_); break;
    case alLeft: SetBounds(0, 0, width_, ph); break;
    case alRight: SetBounds(pw - width_, 0, width_, ph); break;
    case alNone: break;
    }
    applyingAlign_ = false;
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    if (menu == popupMenu_) return;
    FreeNotification(menu);
    popupMenu_ = menu;
}

void TControl::BringToFront() {
    if (parent_) parent_->RaiseControl(this);
}

void TControl::SendToBack() {
    if (parent_) parent_->LowerControl(this);
}

TShiftState TControl::ShiftFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
    TShiftState s = 0;
    if (mods & Qt::ShiftModifier) s |= ssShift;
    if (mods & Qt::AltModifier) s |= ssAlt;
    if (mods & Qt::ControlModifier) s |= ssCtrl;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

void TControl::mousePressEvent(QMouseEvent* e) {
    const QPoint p = LogicalPoint(e->position());
    const TShiftState s = ShiftFromQt(e->modifiers(), e->buttons());
    RunHandler([&] { MouseDown(ButtonFromQt(e->button()), s, p.x(), p.y()); });
}

void TControl::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = LogicalPoint(e->position());
    const TShiftState s = ShiftFromQt(e->modifiers(), e->buttons());
    RunHandler([&] { MouseMove(s, p.x(), p.y()); });
}

void TControl::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = LogicalPoint(e->position());
    const TShiftState s = ShiftFromQt(e->modifiers(), e->buttons());
    RunHandler([&] { MouseUp(ButtonFromQt(e->button()), s, p.x(), p.y()); });
}

void TControl::mouseDoubleClickEvent(QMouseEvent* e) {
    // A double click is a press, then the double-click handler.
    const QPoint p = LogicalPoint(e->position());
    const TShiftState s = ShiftFromQt(e->modifiers(), e->buttons()) | ssDouble;
    RunHandler([&] {
        if (e->button() == Qt::LeftButton) DblClick();
        MouseDown(ButtonFromQt(e->button()), s, p.x(), p.y());
    });
}

void TControl::contextMenuEvent(QContextMenuEvent* e) {
    if (!popupMenu_) {
        e->ignore();
        return;
    }
    TPopupMenu* menu = popupMenu_;
    const QPoint pos = e->globalPos();
    RunHandler([&] {
        menu->SetPopupComponent(this);
        menu->Popup(pos);
    });
}

bool TControl::DeleteLater() {
    // A command run from this control's own mouse press (a popup menu's Delete) frees it while
    // the toolkit is still delivering that press, and goes on using the control once the
    // handler returns (a right press is followed by a context-menu event to the same control).
    // So the control, already announced and out of every list, leaves its parent at once and
    // is deleted once no event is being handed to it any more.
    //
    // A control freed because its parent goes away stays a child widget of the parent, out of
    // every list and taking no input, and is deleted with it.
    if (eventDepth_ == 0) return goesWithParent_;
    QWidget::setParent(nullptr);
    deletePending_ = true;
    return true;
}

bool TControl::event(QEvent* e) {
    if (e->type() == QEvent::DeferredDelete) return QWidget::event(e); // may delete this
    // Freed and waiting to be deleted: it takes no more input.
    if (IsDestroying() && e->isInputEvent()) {
        e->ignore();
        return true;
    }
    ++eventDepth_;
    struct TDepth {
        TControl& control;
        ~TDepth() {
            // Posted only now, so that no event loop nested in the handlers (a popup menu's)
            // can delete the control under a handler that has not returned yet.
            if (--control.eventDepth_ == 0 && control.deletePending_) {
                control.deletePending_ = false;
                control.QObject::deleteLater();
            }
        }
    } depth{*this};
    if (e->type() == QEvent::ToolTip && !showHint_) return true;
    if (e->type() == QEvent::Show && !accessibleDropPending_ && !QAccessible::isActive()) {
        // Qt builds an accessibility interface for every widget it shows, even when no
        // assistive technology is listening: about 0.4 KB a control, thousands on a big
        // diagram. It is dropped once the show is over; Qt makes it again if it is asked for.
        accessibleDropPending_ = true;
        auto& pending = PendingAccessibleDrops();
        if (pending.empty())
            QMetaObject::invokeMethod(QCoreApplication::instance(), &DropPendingAccessibleInterfaces,
                                      Qt::QueuedConnection);
        pending.emplace_back(this);
    }
    return QWidget::event(e);
}

std::vector<QPointer<TControl>>& TControl::PendingAccessibleDrops() {
    // One posted call for all the controls just shown: a posted event of each control's own
    // would be searched for in the queue when the control is deleted.
    static std::vector<QPointer<TControl>> pending;
    return pending;
}

void TControl::DropPendingAccessibleInterfaces() {
    const std::vector<QPointer<TControl>> pending = std::move(PendingAccessibleDrops());
    PendingAccessibleDrops().clear();
    for (const QPointer<TControl>& control : pending)
        if (control) control->DropAccessibleInterface();
}

void TControl::DropAccessibleInterface() {
    accessibleDropPending_ = false;
    if (QAccessible::isActive()) return;
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

bool RunHandler(const std::function<void()>& handler) { return RunCommand(handler); }
