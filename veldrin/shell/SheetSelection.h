#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <vector>

class QRubberBand;
class QWidget;
class TControl;
class TLogicForm;
class TSelectionFrame;

// The elements of the active sheet the user has selected in Design mode, and the mouse and keys
// that select, move and delete them:
//
//   - a left click on an element selects it alone; Shift+click adds it or takes it out;
//   - a left drag on the empty sheet draws a rubber band: on release, what it encloses is
//     selected (with Shift, added); a click on the empty sheet clears the selection;
//   - Escape clears the selection; Delete deletes every selected element through its own
//     delete command, with that command's rules and questions;
//   - a left drag on an element of a selection of several moves them all by the same step,
//     snapped to the grid and held within the visible part of the sheet as a single element's
//     drag is, the lines bound to them following.
//
// Each selected element is shown by a thin frame around it that is never printed or exported.
// In Run mode nothing is shown and the mouse and keys do what they do without a selection.
// A single element's click and drag, and every right click, stay the element's own.
class TSheetSelection : public QObject {
    Q_OBJECT
public:
    explicit TSheetSelection(TLogicForm* form);
    ~TSheetSelection() override;

    // The selected elements that still exist, in the order they were selected.
    std::vector<TControl*> Elements() const;
    int Count() const { return int(Elements().size()); }
    bool Contains(const TControl* element) const;
    // Whether the element can be selected: an element or a description on a sheet.
    static bool Selectable(const QWidget* widget);

    void Select(TControl* element);
    void Deselect(TControl* element);
    void Clear();
    // Every selected element is deleted by its own delete command.
    void DeleteSelected();
    // The window's mode changed: the frames show in Design mode only.
    void ModeChanged();

    // The frame shown around a selected element, or nullptr.
    QWidget* FrameOf(const TControl* element) const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    enum class TGesture { None, Toggle, GroupDrag, GroupClick, Sheet, Band };
    // The element is watched as a widget: it is told gone once its widget goes, and is read as
    // a control only while it is whole.
    struct TEntry {
        QPointer<QWidget> widget;
        TControl* element = nullptr;
        QPointer<TSelectionFrame> frame;
        bool Alive() const;
    };

    void Add(TControl* element);
    bool Designing() const;
    bool InWindow(const QWidget* widget) const;
    bool MousePress(QWidget* widget, const QPoint& pos, Qt::KeyboardModifiers mods);
    bool MouseMove(QWidget* widget, const QPoint& pos);
    bool MouseRelease(QWidget* widget, const QPoint& pos);
    bool KeyPress(int key, Qt::KeyboardModifiers mods);
    void BeginGroupDrag(TControl* element, const QPoint& pos);
    void GroupDragTo(const QPoint& pos);
    void SelectEnclosed(const QRect& band);
    bool LineEngaged() const;
    void Prune();

    TLogicForm* form_;
    std::vector<TEntry> entries_;
    TGesture gesture_ = TGesture::None;
    QPointer<QWidget> pressed_;
    QPointer<QWidget> pressedOn_;
    // Where the gesture began, in the panel's pixels: the band is drawn, and encloses elements,
    // as the sheet is shown, at any zoom.
    QPoint origin_;
    QPoint dragStart_; // the group drag's last position, in the panel's units (bounds' units)
    QRect dragBounds_;
    QRect dragLimit_;
    bool moved_ = false;
    QRubberBand* band_ = nullptr;
};

// While one lives, selection frames paint nothing: pictures of a sheet (printing, exporting)
// never show them.
class TSelectionFramesHidden {
public:
    TSelectionFramesHidden();
    ~TSelectionFramesHidden();
    TSelectionFramesHidden(const TSelectionFramesHidden&) = delete;
    TSelectionFramesHidden& operator=(const TSelectionFramesHidden&) = delete;
    static bool Active();
};
