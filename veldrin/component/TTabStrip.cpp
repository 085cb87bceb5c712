/*
 * Keeps a row of tabs and lays out only those in view. Changes to the tabs mark the layout stale
 * through Invalidate, which posts one layout request while the strip is visible; painting, TabRect
 * and TabAt bring it up to date first through EnsureLayout. Relayout fills placed_ with rectangles
 * from first_ on, and drawing and hit testing read these. Widths and the height are measured on
 * demand and kept until the font or style changes. Clicks, wheel, arrow keys and mnemonics go
 * through Select, the one place that calls OnSelect.
 */
#include "TTabStrip.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

TTabStrip::TTabStrip(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
    // Without tracking, move events come only while a mouse button is held, and hovered_ would not
    // follow the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto makeButton = [this](Qt::ArrowType arrow, int step) {
        auto* button = new QToolButton(this);
        button->setArrowType(arrow);
        // A button held down keeps emitting clicked, so the view goes on scrolling one tab at a
        // time.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        connect(button, &QToolButton::clicked, this, [this, step] { ScrollBy(step); });
        return button;
    };
    left_ = makeButton(Qt::LeftArrow, -1);
    right_ = makeButton(Qt::RightArrow, 1);
}

void TTabStrip::InsertTab(int index, const QString& text) {
    index = std::clamp(index, 0, Count());
    TTab tab{text};
    GrabMnemonic(tab);
    tabs_.insert(tabs_.begin() + index, std::move(tab));
    // Keeps the same tab current when one goes in at or before it. With no current tab, -1 is
    // below every index and stays.
    if (current_ >= index) ++current_;
    // The test is strict, so a tab inserted exactly at first_ comes into view instead of being
    // scrolled off.
    if (first_ > index) ++first_;
    Invalidate();
}

void TTabStrip::RemoveTab(int index) {
    if (index < 0 || index >= Count()) return;
    ReleaseMnemonic(tabs_[size_t(index)]);
    tabs_.erase(tabs_.begin() + index);
    // As a tab bar does: the tab after the current one takes its place, or the one before it
    // when it was the last.
    if (current_ > index || current_ >= Count()) --current_;
    // Keeps the same tab first in view; the lower bound of 0 covers a strip that has just become
    // empty.
    if (first_ > index || first_ >= Count()) first_ = std::max(0, first_ - 1);
    if (hovered_ >= Count()) hovered_ = -1;
    showCurrent_ = true;
    Invalidate();
}

void TTabStrip::MoveTab(int from, int to) {
    if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to) return;
    TTab tab = std::move(tabs_[size_t(from)]);
    tabs_.erase(tabs_.begin() + from);
    // Here to is the index the tab has after the move, counted with the tab already taken out. Its
    // shortcut id travels with it, so the mnemonic need not be grabbed again.
    tabs_.insert(tabs_.begin() + to, std::move(tab));
    // The same tab stays current: moving 0 to 2 turns a current 1 into 0, and moving 3 to 1 turns
    // a current 1 into 2.
    if (current_ == from)
        current_ = to;
    else if (from < current_ && current_ <= to)
        --current_;
    else if (to <= current_ && current_ < from)
        ++current_;
    showCurrent_ = true;
    Invalidate();
}

QString TTabStrip::TabText(int index) const {
    return index >= 0 && index < Count() ? tabs_[size_t(index)].text : QString();
}

void TTabStrip::SetTabText(int index, const QString& text) {
    if (index < 0 || index >= Count() || tabs_[size_t(index)].text == text) return;
    TTab& tab = tabs_[size_t(index)];
    ReleaseMnemonic(tab);
    tab.text = text;
    GrabMnemonic(tab);
    Invalidate();
}

void TTabStrip::SetCurrentIndex(int index) {
    if (index < -1 || index >= Count()) return;
    current_ = index;
    // Set even when the index is unchanged, so a current tab that was scrolled away comes back at
    // the next layout.
    showCurrent_ = true;
    Invalidate();
}

void TTabStrip::Select(int index) {
    if (index < 0 || index >= Count() || index == current_) return;
    SetCurrentIndex(index);
    // Runs last, so the callback already finds the new index in CurrentIndex.
    if (OnSelect) OnSelect(index);
}

QRect TTabStrip::TabRect(int index) const {
    // The layout is brought up to date lazily even for const queries, hence the cast; placed_
    // could otherwise still hold indices from before a change.
    const_cast<TTabStrip*>(this)->EnsureLayout();
    for (const TPlaced& p : placed_)
        if (p.index == index) return p.rect;
    return {};
}

int TTabStrip::TabAt(const QPoint& pos) const {
    const_cast<TTabStrip*>(this)->EnsureLayout();
    // The last placed tab may reach under the scroll buttons; that part does not count as the tab.
    if (overflow_ && pos.x() >= ViewWidth()) return -1;
    for (const TPlaced& p : placed_)
        if (p.rect.contains(pos)) return p.index;
    return -1;
}

bool TTabStrip::ScrollButtonsShown() const {
    const_cast<TTabStrip*>(this)->EnsureLayout();
    return overflow_;
}

// Measures just the first tab, so asking for the size does not cost a measurement of every
// caption.
QSize TTabStrip::sizeHint() const { return {Count() > 0 ? TabWidth(0) : 0, TabHeight()}; }

QSize TTabStrip::minimumSizeHint() const { return {0, TabHeight()}; }

// ---------------------------------------------------------------------------------------------
// Measuring and laying out

int TTabStrip::TabHeight() const {
    if (height_ < 0) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.documentMode = true;
        const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
        const QSize contents(0, fontMetrics().height() + vframe);
        height_ = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this).height();
    }
    return height_;
}

int TTabStrip::TabWidth(int index) const {
    const QString& text = tabs_[size_t(index)].text;
    auto found = widths_.constFind(text);
    // The key is the caption, so tabs with equal text share one measurement. The index must be
    // valid, as it is not checked here.
    if (found != widths_.constEnd()) return *found;
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.documentMode = true;
    option.text = text;
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QFontMetrics fm = fontMetrics();
    const QSize contents(fm.size(Qt::TextShowMnemonic, text).width() + hframe,
                         fm.height() + vframe);
    const int width =
        style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this).width();
    ++measured_;
    widths_.insert(text, width);
    return width;
}

int TTabStrip::ViewWidth() const {
    // The result depends on overflow_, so a caller must have that flag settled before it asks for
    // the limit.
    if (!overflow_) return width();
    QStyleOption option;
    option.initFrom(this);
    return style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &option, this).left();
}

bool TTabStrip::FitsFrom(int index, int width) const {
    int x = 0;
    for (int i = index; i < Count(); ++i) {
        x += TabWidth(i);
        // Stops at the first tab that goes over: with a width of 200 and tabs of 80, the third
        // makes 240 and no later one is measured.
        if (x > width) return false;
    }
    return true;
}

void TTabStrip::Invalidate() {
    dirty_ = true;
    update();
    // One layout per turn of the event loop, however many tabs change in it; a strip never
    // shown (a diagram loaded without a window) is laid out only if asked.
    if (!posted_ && isVisible()) {
        posted_ = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
}

void TTabStrip::EnsureLayout() {
    if (dirty_) Relayout();
}

void TTabStrip::MakeVisible(int index) {
    if (index < 0 || index >= Count() || width() <= 0) return;
    if (index < first_) {
        first_ = index;
        return;
    }
    // Tabs that all fit need no buttons, so they are tried against the full width first.
    const bool fits = first_ == 0 && FitsFrom(0, width());
    if (fits) return;
    // Set early so that ViewWidth leaves room for the buttons; Relayout works the flag out again
    // afterwards.
    overflow_ = true;
    const int limit = ViewWidth();
    int x = 0;
    for (int i = first_; i <= index; ++i) {
        x += TabWidth(i);
        if (x > limit) break;
        if (i == index) return; // already whole in view
    }
    // From the tab itself back, as many tabs as fit before it.
    int from = index;
    // With a limit of 200 and tabs of 80, index 5 takes in tab 4 (160) but not tab 3 (240), so
    // from is 4. A tab wider than the limit simply becomes the first.
    x = TabWidth(index);
    while (from > 0 && x + TabWidth(from - 1) <= limit) x += TabWidth(--from);
    first_ = from;
}

void TTabStrip::Relayout() {
    dirty_ = false;
    placed_.clear();
    first_ = std::clamp(first_, 0, std::max(0, Count() - 1));
    // While the strip has no width the request is kept, and a later layout with room carries it
    // out.
    if (showCurrent_ && width() > 0) {
        showCurrent_ = false;
        MakeVisible(current_);
    }
    overflow_ = !(first_ == 0 && FitsFrom(0, width()));
    // A strip grown wider scrolls back while the tabs before the first still fit.
    if (overflow_ && first_ > 0) {
        const int limit = ViewWidth();
        int tail = 0;
        bool allFit = true;
        for (int i = first_; i < Count() && allFit; ++i) {
            tail += TabWidth(i);
            // Gives up at the first tab past the limit, so a long tail is not measured.
            allFit = tail <= limit;
        }
        if (allFit) {
            while (first_ > 0 && tail + TabWidth(first_ - 1) <= limit) tail += TabWidth(--first_);
            // The tabs may fit without the buttons though not beside them. With a width of 240, a
            // limit of 200 and three tabs of 80, the loop stops at 160, yet all three fit in 240.
            if (FitsFrom(0, width())) {
                first_ = 0;
                overflow_ = false;
            }
        }
    }
    const int limit = ViewWidth();
    const int height = TabHeight();
    int x = 0;
    // The last tab placed may run past the limit; painting clips it and TabAt cuts off the rest.
    for (int i = first_; i < Count() && x < limit; ++i) {
        const int w = TabWidth(i);
        placed_.push_back({i, QRect(x, 0, w, height)});
        x += w;
    }
    if (overflow_) {
        QStyleOption option;
        option.initFrom(this);
        left_->setGeometry(
            style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &option, this));
        right_->setGeometry(
            style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &option, this));
        left_->setEnabled(first_ > 0);
        // There is more to the right if the last placed tab is cut off or further tabs follow it.
        right_->setEnabled(x > limit || (!placed_.empty() && placed_.back().index < Count() - 1));
    }
    left_->setVisible(overflow_);
    right_->setVisible(overflow_);
    update();
}

void TTabStrip::ScrollBy(int step) {
    // The checks below read placed_, which must match first_.
    EnsureLayout();
    const int to = first_ + step;
    if (to < 0 || to >= Count()) return;
    if (step > 0 && !placed_.empty() && placed_.back().index == Count() - 1 &&
        placed_.back().rect.right() < ViewWidth())
        return; // the last tab is already whole in view
    first_ = to;
    Invalidate();
    // Laid out at once, so that the buttons' enabled state is right before the next click.
    EnsureLayout();
}

// ---------------------------------------------------------------------------------------------
// Mnemonics

void TTabStrip::GrabMnemonic(TTab& tab) {
    if (!tab.text.contains('&')) return;
    const QKeySequence key = QKeySequence::mnemonic(tab.text);
    // A caption with only "&&" has no mnemonic: the key is empty and the id stays 0.
    if (!key.isEmpty()) tab.shortcut = grabShortcut(key);
}

void TTabStrip::ReleaseMnemonic(TTab& tab) {
    if (tab.shortcut) releaseShortcut(tab.shortcut);
    tab.shortcut = 0;
}

// ---------------------------------------------------------------------------------------------
// Events

bool TTabStrip::event(QEvent* e) {
    if (e->type() == QEvent::LayoutRequest) {
        // Cleared before the layout, so that a later change can post a new request.
        posted_ = false;
        EnsureLayout();
        return true;
    }
    if (e->type() == QEvent::Shortcut) {
        const int id = static_cast<QShortcutEvent*>(e)->shortcutId();
        for (int i = 0; i < Count(); ++i)
            if (tabs_[size_t(i)].shortcut == id) {
                Select(i);
                return true;
            }
    }
    return QWidget::event(e);
}

void TTabStrip::InitTabOption(QStyleOptionTab& option, const TPlaced& placed) const {
    const int i = placed.index;
    option.initFrom(this);
    // initFrom describes the whole strip, so its focus and hover are removed here and given back
    // below only to the current and the hovered tab.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.rect = placed.rect;
    option.row = 0;
    option.shape = QTabBar::RoundedNorth;
    option.documentMode = true;
    option.text = tabs_[size_t(i)].text;
    option.tabIndex = i;
    option.features |= QStyleOptionTab::HasFrame;
    if (i == current_) {
        option.state |= QStyle::State_Selected;
        if (hasFocus()) option.state |= QStyle::State_HasFocus;
    }
    if (isActiveWindow()) option.state |= QStyle::State_Active;
    if (i == hovered_) option.state |= QStyle::State_MouseOver;
    // The check on i matters when nothing is current: for tab 0, i - 1 is -1 and would match
    // current_.
    if (i > 0 && i - 1 == current_)
        option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
    else if (i + 1 < Count() && i + 1 == current_)
        option.selectedPosition = QStyleOptionTab::NextIsSelected;
    else
        option.selectedPosition = QStyleOptionTab::NotAdjacent;
    const bool beginning = i == 0;
    const bool end = i == Count() - 1;
    option.position = beginning && end ? QStyleOptionTab::OnlyOneTab
                      : beginning      ? QStyleOptionTab::Beginning
                      : end            ? QStyleOptionTab::End
                                       : QStyleOptionTab::Middle;
}

void TTabStrip::paintEvent(QPaintEvent*) {
    EnsureLayout();
    QStylePainter painter(this);
    QStyleOptionTabBarBase base;
    base.initFrom(this);
    base.shape = QTabBar::RoundedNorth;
    base.documentMode = true;
    QStyleOptionTab overlapOption;
    overlapOption.shape = QTabBar::RoundedNorth;
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &overlapOption, this);
    if (overlap > 0) base.rect = QRect(0, height() - overlap, width(), overlap);
    for (const TPlaced& p : placed_) {
        base.tabBarRect |= p.rect;
        if (p.index == current_) base.selectedTabRect = p.rect;
    }
    painter.drawPrimitive(QStyle::PE_FrameTabBarBase, base);
    // Set after the base line is drawn, so the line spans the strip while a cut-off tab stays
    // clear of the buttons.
    if (overflow_) painter.setClipRect(QRect(0, 0, ViewWidth(), height()));
    const TPlaced* selected = nullptr;
    for (const TPlaced& p : placed_) {
        if (p.index == current_) {
            selected = &p;
            continue;
        }
        QStyleOptionTab option;
        InitTabOption(option, p);
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
    // The current tab last, over its neighbours.
    if (selected) {
        QStyleOptionTab option;
        InitTabOption(option, *selected);
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
}

void TTabStrip::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const int index = TabAt(e->position().toPoint());
    if (index < 0) {
        e->ignore();
        return;
    }
    Select(index);
    // A tab picked while partly out of view comes into view, as with the keys.
    showCurrent_ = true;
    Invalidate();
}

void TTabStrip::mouseMoveEvent(QMouseEvent* e) {
    const int index = TabAt(e->position().toPoint());
    if (index != hovered_) {
        hovered_ = index;
        update();
    }
    QWidget::mouseMoveEvent(e);
}

void TTabStrip::leaveEvent(QEvent* e) {
    if (hovered_ >= 0) {
        hovered_ = -1;
        update();
    }
    QWidget::leaveEvent(e);
}

void TTabStrip::wheelEvent(QWheelEvent* e) {
    // Each notch picks the next tab (down) or the one before (up).
    const QPoint delta = e->angleDelta();
    wheelAngle_ += std::abs(delta.y()) >= std::abs(delta.x()) ? delta.y() : delta.x();
    const int steps = wheelAngle_ / QWheelEvent::DefaultDeltasPerStep;
    if (steps == 0) return;
    // Small turns add up and the rest is kept: at 120 per step, an angle of 150 gives one step and
    // leaves 30.
    wheelAngle_ -= steps * QWheelEvent::DefaultDeltasPerStep;
    // A positive angle means up, so it is subtracted. An empty strip is left out because clamp
    // needs an upper bound not below the lower one.
    if (Count() > 0) Select(std::clamp(current_ - steps, 0, Count() - 1));
}

void TTabStrip::keyPressEvent(QKeyEvent* e) {
    int step = 0;
    if (e->key() == Qt::Key_Left) step = isRightToLeft() ? 1 : -1;
    else if (e->key() == Qt::Key_Right) step = isRightToLeft() ? -1 : 1;
    if (step == 0 || Count() == 0) {
        e->ignore();
        return;
    }
    // At either end the clamped index equals current_ and Select does nothing; with no current
    // tab, either arrow picks tab 0.
    Select(std::clamp(current_ + step, 0, Count() - 1));
}

void TTabStrip::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The tabs in view depend on the width, so they are placed again at once; the kept widths
    // still hold.
    dirty_ = true;
    Relayout();
}

void TTabStrip::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Invalidate posts no request while the strip is hidden, so changes made until now are laid
    // out here.
    EnsureLayout();
}

void TTabStrip::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        widths_.clear();
        height_ = -1;
        // The size hints rest on the measurements just dropped, so a surrounding layout has to ask
        // for them again.
        updateGeometry();
        Invalidate();
    }
    QWidget::changeEvent(e);
}
