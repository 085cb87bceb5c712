#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class TLogicForm;
class TScrollBox;

// The zoom of the active sheet, as the window's View commands and Ctrl+wheel change it. Each
// sheet keeps its own zoom in its scroll box (TScrollBox::Zoom); it is a view only, so the
// diagram, its file, printing and export never see it.
//
//   - zoom in and out go one step of Steps() up or down, from 25 % to 400 %, keeping the middle
//     of the view where it is; Ctrl+wheel does the same, one step a notch, keeping the point
//     under the pointer where it is;
//   - actual size is 100 %;
//   - zoom to fit shows the sheet's extent (SheetExtent::Minimum) whole, from its top left.
class TSheetZoom : public QObject {
    Q_OBJECT
public:
    explicit TSheetZoom(TLogicForm* form);

    // The zoom steps, in percent, smallest first.
    static const std::vector<int>& Steps();
    // The step above or below a zoom given in percent, held within the range.
    static int StepUp(double percent);
    static int StepDown(double percent);
    // How the status bar shows a zoom: "150%".
    static QString Text(double zoom);

    // The active sheet's zoom (1 is 100 %); 1 without a sheet.
    double Zoom() const;
    void ZoomIn();
    void ZoomOut();
    void ZoomActual();
    void ZoomToFit();
    // Sets the active sheet's zoom, held within the range, keeping anchor (a point of the
    // visible area, in pixels) where it is.
    void SetZoom(double zoom, const QPoint& anchor);
    // Another sheet became the active one.
    void SheetChanged() { Changed(); }

    // Told after the zoom may have changed, and when another sheet became the active one.
    std::function<void()> OnChange;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TScrollBox* Box() const;
    QPoint ViewCentre() const;
    void Changed();

    TLogicForm* form_;
    // Wheel turns smaller than a notch (fine-grained wheels and touchpads) add up to one.
    int wheelRest_ = 0;
};
