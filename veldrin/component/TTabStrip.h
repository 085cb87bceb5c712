#pragma once

#include <QHash>
#include <QWidget>

#include <functional>
#include <vector>

class QStyleOptionTab;
class QToolButton;

// The row of tabs over the pages of a page control, drawn by the style as a tab bar is. Its cost
// grows with the tabs in view, not with all of them: a tab's width is measured the first time it
// is needed (and kept per caption and font), and only the tabs from the first one in view to the
// strip's right end are laid out. When the tabs do not fit, two scroll buttons move the view by
// one tab. A caption's '&' marks its mnemonic, "&&" shows an '&'.
//
// The user picks a tab with a left click, with the arrow, Home and End keys while the strip has
// focus, with the mouse wheel, or with Alt and a tab's mnemonic; OnSelect then runs with the new
// index. Code that sets the current tab (SetCurrentIndex) runs nothing.
class TTabStrip : public QWidget {
public:
    explicit TTabStrip(QWidget* parent = nullptr);

    int Count() const { return int(tabs_.size()); }
    void InsertTab(int index, const QString& text);
    void RemoveTab(int index);
    void MoveTab(int from, int to);
    QString TabText(int index) const;
    void SetTabText(int index, const QString& text);
    int CurrentIndex() const { return current_; }
    // Sets the current tab as code does (-1 for none), brings it into view, runs nothing.
    void SetCurrentIndex(int index);
    // Picks a tab as the user does: makes it current and runs OnSelect if it was not.
    void Select(int index);
    // Where the tab is drawn, or an empty rectangle for a tab out of view.
    QRect TabRect(int index) const;
    int TabAt(const QPoint& pos) const;
    // The first tab in view; the tabs before it are scrolled off to the left.
    int FirstInView() const { return first_; }
    bool ScrollButtonsShown() const;
    QToolButton* ScrollLeftButton() const { return left_; }
    QToolButton* ScrollRightButton() const { return right_; }
    // How many tab widths have been measured since the strip was made (each caption once per
    // font): what the strip costs, for checks that it stays with the tabs in view.
    int MeasuredCount() const { return measured_; }

    std::function<void(int)> OnSelect;

    // Lays the tabs out now if they changed (it is otherwise done once per turn of the event
    // loop, however many tabs changed).
    void EnsureLayout();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    struct TTab {
        QString text;
        int shortcut = 0; // the id of the mnemonic's shortcut, 0 for none
    };
    struct TPlaced {
        int index;
        QRect rect;
    };

    int TabWidth(int index) const;
    int TabHeight() const;
    // The width the tabs may take: all of it, or up to the scroll buttons.
    int ViewWidth() const;
    // Whether the tabs from index on fit in width, measuring no more than fit.
    bool FitsFrom(int index, int width) const;
    // Lays out the tabs in view, from first_, and shows or hides the scroll buttons.
    void Relayout();
    void Invalidate();
    void MakeVisible(int index);
    void ScrollBy(int step);
    void GrabMnemonic(TTab& tab);
    void ReleaseMnemonic(TTab& tab);
    void InitTabOption(QStyleOptionTab& option, const TPlaced& placed) const;

    std::vector<TTab> tabs_;
    int current_ = -1;
    int first_ = 0;
    int hovered_ = -1;
    bool overflow_ = false;       // the tabs do not all fit from the first one
    bool dirty_ = false;          // the tabs changed since they were laid out
    bool posted_ = false;         // a layout request is on its way
    bool showCurrent_ = false;    // the current tab is to be brought into view
    int wheelAngle_ = 0;
    std::vector<TPlaced> placed_;
    mutable QHash<QString, int> widths_;
    mutable int height_ = -1;
    mutable int measured_ = 0;
    QToolButton* left_;
    QToolButton* right_;
};
