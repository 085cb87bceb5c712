#pragma once

#include "Colors.h"
#include "TComponent.h"
#include "TFont.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;
class TWinControl;
class TPopupMenu;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftFlag { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using TShiftState = int;
using TCursor = int;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4,
                  crSize = -5, crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9,
                  crUpArrow = -10, crHourGlass = -11, crDrag = -12, crNoDrop = -13,
                  crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17, crNo = -18,
                  crAppStart = -19, crHelp = -20, crHandPoint = -21;

// A visual component: a Qt widget that is also a TComponent. The owner holds it; the parent
// (Parent(), separate from the owner) shows it. Windowed controls always stack above the
// non-windowed (graphic) controls of the same parent.
class TControl : public QWidget, public TComponent {
    Q_OBJECT
    V_DECLARE_CLASS(TControl)
public:
    explicit TControl(TComponent* owner = nullptr);
    ~TControl() override;

    // The furthest a file or an edit may put a control's bounds, or a line's points, from 0 either
    // way: Qt's largest widget size, so that sums of a few coordinates stay within int.
    static constexpr int kMaxCoordinate = 16777215;

    // A control starts as a parentless hidden widget. A parentless widget's geometry or font makes
    // Qt keep a window's data for it (about 380 bytes) for good, so a reader that gives each
    // control its parent at once makes them while one of these is alive: they start inside a
    // hidden widget instead, and whichever is not given a parent widget goes through
    // LeaveNursery, after which it is parentless as any other.
    class TMadeForParent {
    public:
        TMadeForParent();
        ~TMadeForParent();
        TMadeForParent(const TMadeForParent&) = delete;
        TMadeForParent& operator=(const TMadeForParent&) = delete;
    };
    static void LeaveNursery(TComponent* component);

    virtual bool IsWindowed() const = 0;
    virtual bool IsBoundsStored() const { return true; }

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);
    // Shows the control inside a widget that is no control (the main window's client area), at
    // its bounds and with its visibility; a control on a sheet has a Parent() instead.
    void EmbedIn(QWidget* host);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    QRect BoundsRect() const { return {left_, top_, width_, height_}; }
    QRect ClientRect() const { return {0, 0, width_, height_}; }

    // How many pixels one unit of this control's bounds, drawing and mouse positions takes on
    // screen: 1, except on a zoomed sheet, whose scroll box shows its content scaled. Zoom is a
    // view only: bounds, files, printing and export keep their units.
    double ViewScale() const;
    // A point of the widget (pixels) in the control's own units, and back. The point is taken
    // through the parent, so that a control moved during a drag reads the pointer the same way
    // wherever it was rounded to.
    QPoint LogicalPoint(const QPointF& widgetPoint) const;
    QPoint WidgetPoint(const QPoint& logicalPoint) const;
    // Makes the painter draw in the control's own units, where the control covers CanvasRect.
    void ScaleCanvas(QPainter& canvas) const;
    QRect CanvasRect() const;
    // The parent's view scale changed: the widget takes its bounds at the new scale.
    virtual void ViewScaleChanged();

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor v);
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool v);
    TFont* Font() const { return font_.get(); }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool v);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign v);
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int v) { tabOrder_ = v; }

    void BringToFront();
    void SendToBack();
    // Coalesced: asks for a paint, never paints at once.
    void Invalidate() { update(); }
    QPoint ClientToScreen(const QPoint& p) const { return mapToGlobal(WidgetPoint(p)); }

    // Mouse handlers in the toolkit's terms; each runs through the command runner.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y) {}
    virtual void MouseMove(TShiftState shift, int x, int y) {}
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y) {}
    virtual void DblClick() {}

    // Called by the parent when its size changes, to honour Align.
    void RequestAlign();
    // The parent's font or colour changed.
    void ParentFontChanged();
    void ParentColorChanged();

    void SetParentComponent(TComponent* parent) override;

    static TShiftState ShiftFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons);

protected:
    void Destroying() override;
    bool DeleteLater() override;
    void Notification(TComponent* component, TOperation operation) override;
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void CaptionChanged() {}
    virtual void BoundsChanged() {}

    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool event(QEvent* e) override;

private:
    // A control's position, size, visibility, parent and font change through the setters above
    // (SetBounds, SetVisible, SetParent, EmbedIn, Font()); Qt's own are closed to callers so that
    // nothing goes around them.
    using QWidget::hide;
    using QWidget::setFont;
    using QWidget::setGeometry;
    using QWidget::setParent;
    using QWidget::setVisible;
    using QWidget::show;

    void ApplyGeometry();
    // Gives the widget the control's font: its parent's widget font when it takes the parent's,
    // a copy of Font() otherwise.
    void ApplyFont();
    // Applies the control's font if it was left for the placing (see the constructor).
    void TakePendingFont();
    void ApplyTooltip();
    void DropAccessibleInterface();
    static std::vector<QPointer<TControl>>& PendingAccessibleDrops();
    static void DropPendingAccessibleInterfaces();

    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QString caption_;
    QString hint_;
    bool showHint_ = false;
    bool visible_ = true;
    TCursor cursor_ = crDefault;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    std::unique_ptr<TFont> font_;
    bool parentFont_ = true;
    bool fontPending_ = false;
    TAlign align_ = alNone;
    TPopupMenu* popupMenu_ = nullptr;
    int tabOrder_ = -1;
    bool applyingAlign_ = false;
    bool accessibleDropPending_ = false;
    // How many events are being handed to this control right now (nested ones count too).
    int eventDepth_ = 0;
    bool deletePending_ = false;
    // Freed together with its parent: its widget is deleted with the parent's.
    bool goesWithParent_ = false;
};

// Runs a handler the way every command runs: an error is shown in the error box and the program
// carries on. Returns whether it succeeded.
bool RunHandler(const std::function<void()>& handler);
