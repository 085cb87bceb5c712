/*
 * Changes the zoom of whichever sheet is current and tells the window about it. The step commands
 * and Ctrl+wheel pick a percentage from the step table and go through SetZoom, while the fit
 * command works out its own factor from the sheet's extent. Both ways end in the current scroll
 * box, which holds the zoom, and then in OnChange. Only the unused part of a wheel turn is
 * remembered here.
 */
#include "SheetZoom.h"

#include "SheetExtent.h"
#include "TLogicForm.h"
#include "TPanel.h"
#include "TScrollBox.h"
#include "TgcMultiPolyline.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// One notch of a mouse wheel, in the units of QWheelEvent::angleDelta.
constexpr int kWheelNotch = 120;
// Zooms closer than this (in percent) are the same step.
constexpr double kSameStep = 0.5;

} // namespace

// The filter sits on the application because the wheel event goes to whatever widget is under the
// pointer, which may be an element deep inside the sheet. eventFilter therefore sees every
// widget's events and must let the others through.
TSheetZoom::TSheetZoom(TLogicForm* form) : QObject(form), form_(form) {
    qApp->installEventFilter(this);
}

const std::vector<int>& TSheetZoom::Steps() {
    static const std::vector<int> steps{25, 33, 50, 67, 75, 100, 125, 150, 200, 250, 300, 400};
    return steps;
}

int TSheetZoom::StepUp(double percent) {
    // The margin keeps a rounded zoom from stepping onto itself: from 66.7 the step 67 is not
    // above 67.2, so 75 is returned. Above the last step the last one is returned.
    for (int step : Steps())
        if (step > percent + kSameStep) return step;
    return Steps().back();
}

int TSheetZoom::StepDown(double percent) {
    for (auto it = Steps().rbegin(); it != Steps().rend(); ++it)
        if (*it < percent - kSameStep) return *it;
    return Steps().front();
}

QString TSheetZoom::Text(double zoom) { return QString::number(std::lround(zoom * 100)) + "%"; }

TScrollBox* TSheetZoom::Box() const { return form_->CurrentScrollBox; }

double TSheetZoom::Zoom() const { return Box() ? Box()->Zoom() : 1.0; }

QPoint TSheetZoom::ViewCentre() const {
    const QSize view = Box() ? Box()->ViewportSize() : QSize();
    return {view.width() / 2, view.height() / 2};
}

void TSheetZoom::ZoomIn() { SetZoom(StepUp(Zoom() * 100) / 100.0, ViewCentre()); }

void TSheetZoom::ZoomOut() { SetZoom(StepDown(Zoom() * 100) / 100.0, ViewCentre()); }

void TSheetZoom::ZoomActual() { SetZoom(1.0, ViewCentre()); }

void TSheetZoom::ZoomToFit() {
    TScrollBox* box = Box();
    TPanel* panel = form_->CurrentLogicPanel;
    if (!box || !panel) return;
    // At least one pixel each way, so the divisions in fit never divide by zero.
    const QSize extent = SheetExtent::Minimum(panel, form_->CurrentMultiPolyline)
                             .boundedTo(QSize(panel->Width(), panel->Height()))
                             .expandedTo(QSize(1, 1));
    // The whole box, unless the panel still needs a scroll bar at that zoom.
    const auto fit = [&extent](const QSize& room) {
        const double zoom = std::min(double(room.width()) / extent.width(),
                                     double(room.height()) / extent.height());
        // Rounded down to a whole percent, so the extent never outgrows the room: 803 pixels for
        // an extent of 1000 give 0.80.
        return std::clamp(std::floor(zoom * 100) / 100, TScrollBox::kMinZoom, TScrollBox::kMaxZoom);
    };
    QSize room = box->ScrollArea()->size();
    double zoom = fit(room);
    const int bar = box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
    const bool wide = panel->Width() * zoom > room.width();
    const bool tall = panel->Height() * zoom > room.height();
    // A panel too wide needs a horizontal bar, which costs height, and one too tall costs width.
    // With a room of 800 x 600, a bar of 16, an extent of 500 x 600 and a panel 2000 wide, the
    // zoom falls from 1.00 to 0.97.
    if (wide || tall) {
        room -= QSize(tall ? bar : 0, wide ? bar : 0);
        zoom = fit(room);
    }
    box->SetZoom(zoom, QPoint());
    box->HorzScrollBar()->SetPosition(0);
    box->VertScrollBar()->SetPosition(0);
    Changed();
}

void TSheetZoom::SetZoom(double zoom, const QPoint& anchor) {
    if (TScrollBox* box = Box()) box->SetZoom(zoom, anchor);
    Changed();
}

void TSheetZoom::Changed() {
    if (OnChange) OnChange();
}

bool TSheetZoom::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::Wheel || !watched->isWidgetType()) return false;
    auto* wheel = static_cast<QWheelEvent*>(e);
    TScrollBox* box = Box();
    if (!(wheel->modifiers() & Qt::ControlModifier) || !box) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != box && !box->isAncestorOf(widget)) return false;
    wheelRest_ += wheel->angleDelta().y();
    // Division and remainder both round toward zero, so the rest keeps its sign: a turn of -150 is
    // one notch down with -30 carried over.
    const int notches = wheelRest_ / kWheelNotch;
    wheelRest_ %= kWheelNotch;
    if (notches != 0) {
        double percent = Zoom() * 100;
        for (int i = 0; i < std::abs(notches); ++i)
            percent = notches > 0 ? StepUp(percent) : StepDown(percent);
        const QPoint anchor =
            box->ScrollArea()->viewport()->mapFromGlobal(wheel->globalPosition().toPoint());
        SetZoom(percent / 100, anchor);
    }
    return true; // over the sheet, Ctrl+wheel zooms and never scrolls
}
