// Selecting, moving and deleting several elements at once, as a user does it: every press,
// move, release and key goes to the window and is delivered by Qt to the widget under the
// pointer (or the one with the focus).
#include "DiagramClasses.h"
#include "SheetExport.h"
#include "SheetSelection.h"
#include "TLogicDescription.h"
#include "TLogicElement.h"
#include "TLogicForm.h"
#include "TLogicLine.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TPopupMenu.h"
#include "TPolyPoint.h"
#include "TPolyPoints.h"
#include "TgcMultiPolyline.h"
#include "TestPrompter.h"
#include "WindowWithScriptedMenus.h"

#include <QAction>
#include <algorithm>
#include <QPointer>
#include <QRubberBand>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

class Selection : public WindowWithScriptedMenus {
protected:
    TSheetSelection& Sel() const { return *form->Selection(); }
    TPanel* Panel() const { return form->CurrentLogicPanel; }
    // Places an element of the kind through the window's command, at (x, y) on the sheet.
    template <class T = TControl> T* Place(const char* action, const QString& base, int x, int y) {
        form->Action(action)->trigger();
        T* element = Newest<T>(base);
        if (element) element->SetBounds(x, y, element->Width(), element->Height());
        return element;
    }
    static QPoint Centre(const TControl* c) { return c->geometry().center(); }

    // Mouse events at points of the sheet (panel coordinates), through the window.
    QPoint InWindow(const QPoint& onSheet) const { return Panel()->mapTo(form.get(), onSheet); }
    QWindow* Window() const { return form->windowHandle(); }
    void Press(const QPoint& p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mousePress(Window(), Qt::LeftButton, mods, InWindow(p));
    }
    void MoveTo(const QPoint& p) { QTest::mouseMove(Window(), InWindow(p)); }
    void Release(const QPoint& p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseRelease(Window(), Qt::LeftButton, mods, InWindow(p));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Click(const QPoint& p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Press(p, mods);
        Release(p, mods);
    }
    void Drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Press(from, mods);
        MoveTo(from + (to - from) / 2);
        MoveTo(to);
        Release(to, mods);
    }
    void Key(Qt::Key key) {
        QTest::keyClick(Window(), key);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QWidget* Under(const QPoint& onSheet) const { return form->childAt(InWindow(onSheet)); }
    std::vector<TControl*> Selected() const { return Sel().Elements(); }
    void SwitchMode() { form->Action("FileLogicMode")->trigger(); }

};

using TList = std::vector<TControl*>;
// A band selects in the order the sheet stacks its elements: compared without order.
TList Sorted(TList list) {
    std::sort(list.begin(), list.end());
    return list;
}

// Clicks, Shift+clicks, a click on the empty sheet and Escape, with the frames they show.
TEST_F(Selection, ClicksShiftClicksAndEscape) {
    auto* a = Place("LogicAddNot", "LogicNot", 60, 60);
    auto* b = Place("LogicAddAnd", "LogicMultiAnd", 60, 200);
    auto* c = Place("LogicAddMemo", "LogicDescription", 300, 60);
    ASSERT_TRUE(a && b && c);
    const QPoint empty(500, 400);
    ASSERT_EQ(Under(empty), form->CurrentMultiPolyline.data());
    for (TControl* e : {a, b, c}) ASSERT_EQ(Under(Centre(e)), e);

    Click(Centre(a));
    EXPECT_EQ(Selected(), TList({a}));
    QWidget* frame = Sel().FrameOf(a);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->geometry(), a->geometry().adjusted(-2, -2, 2, 2));
    EXPECT_EQ(Under(Centre(a)), a) << "the frame lets the mouse through";

    Click(Centre(b));
    EXPECT_EQ(Selected(), TList({b})) << "a click selects one alone";
    EXPECT_EQ(Sel().FrameOf(a), nullptr);
    Click(Centre(a), Qt::ShiftModifier);
    Click(Centre(c), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), TList({b, a, c}));
    Click(Centre(b), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), TList({a, c})) << "Shift+click takes a selected one out";
    EXPECT_EQ(a->Left(), 60) << "a Shift+click moves nothing";

    Key(Qt::Key_Escape);
    EXPECT_TRUE(Selected().empty());
    Click(Centre(a));
    Click(Centre(c), Qt::ShiftModifier);
    Click(empty);
    EXPECT_TRUE(Selected().empty()) << "a click on the empty sheet clears";

    // A click on one of several selects it alone.
    Click(Centre(a));
    Click(Centre(b), Qt::ShiftModifier);
    Click(Centre(b));
    EXPECT_EQ(Selected(), TList({b}));
    EXPECT_EQ(menusShown, 0);
}

// A rubber band selects what lies wholly inside it; with Shift it adds.
TEST_F(Selection, RubberBandSelectsWhatItEncloses) {
    auto* a = Place("LogicAddInput", "LogicInput", 60, 60);
    auto* b = Place("LogicAddMemo", "LogicDescription", 60, 200);
    auto* c = Place("LogicAddOr", "LogicMultiOr", 300, 60);
    ASSERT_TRUE(a && b && c);
    const QPoint from(40, 40);
    ASSERT_EQ(Under(from), form->CurrentMultiPolyline.data());

    // The band is drawn while the button is held.
    Press(from);
    MoveTo({150, 150});
    MoveTo({280, 300});
    auto* band = Panel()->findChild<QRubberBand*>();
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->isVisible());
    EXPECT_EQ(band->geometry(), QRect(QPoint(40, 40), QPoint(280, 300)));
    Release({280, 300});
    EXPECT_FALSE(band->isVisible());
    EXPECT_EQ(Sorted(Selected()), Sorted({a, b})) << "c is not wholly inside";
    EXPECT_EQ(a->Left(), 60);

    // Dragged up and to the left, over c only, with Shift: added.
    const QPoint pastC = c->geometry().bottomRight() + QPoint(10, 10);
    ASSERT_EQ(Under(pastC), form->CurrentMultiPolyline.data());
    Drag(pastC, c->geometry().topLeft() - QPoint(5, 5), Qt::ShiftModifier);
    EXPECT_EQ(Sorted(Selected()), Sorted({a, b, c}));

    // Without Shift a band replaces the selection; over nothing it leaves none.
    Drag({450, 300}, {600, 420});
    EXPECT_TRUE(Selected().empty());
}

// A drag on one of several selected moves them all by the same snapped step, as a single
// element moves; the lines bound to them follow, the rest of the sheet stays.
TEST_F(Selection, DraggingASelectionMovesItAllWithItsLines) {
    auto* a = Place<TLogicElement>("LogicAddInput", "LogicInput", 60, 60);
    ASSERT_NE(a, nullptr);
    auto* line = Newest<TLogicLine>("LogicLine");
    ASSERT_NE(line, nullptr);
    auto* b = Place<TLogicElement>("LogicAddNot", "LogicNot", 200, 120);
    auto* note = Place("LogicAddMemo", "LogicDescription", 60, 250);
    auto* other = Place<TLogicElement>("LogicAddAnd", "LogicMultiAnd", 400, 60);
    ASSERT_TRUE(b && note && other);
    a->SetBounds(60, 60, a->Width(), a->Height()); // its line's first vertex follows
    a->BroadcastOutputPosition();
    b->SetInputSource(0, line);
    auto lineEnds = [line] {
        return std::pair(line->PolyPoints()->Point(0)->Pos(),
                         line->PolyPoints()->Point(line->PointCount() - 1)->Pos());
    };
    ASSERT_EQ(lineEnds(), std::pair(a->OutputPoint(), b->InputPoint(0)));

    Click(Centre(a));
    Click(Centre(b), Qt::ShiftModifier);
    Click(Centre(note), Qt::ShiftModifier);
    ASSERT_EQ(Selected().size(), 3u);

    // 23 to the right and 12 down: snapped to 25 and 10.
    const QPoint grab = Centre(b);
    Press(grab);
    MoveTo(grab + QPoint(11, 4));
    MoveTo(grab + QPoint(23, 12));
    Release(grab + QPoint(23, 12));
    EXPECT_EQ(a->BoundsRect().topLeft(), QPoint(85, 70));
    EXPECT_EQ(b->BoundsRect().topLeft(), QPoint(225, 130));
    EXPECT_EQ(note->BoundsRect().topLeft(), QPoint(85, 260));
    EXPECT_EQ(other->BoundsRect().topLeft(), QPoint(400, 60)) << "not selected, not moved";
    EXPECT_EQ(lineEnds(), std::pair(a->OutputPoint(), b->InputPoint(0)));
    EXPECT_EQ(Selected().size(), 3u) << "a drag keeps the selection";
    EXPECT_EQ(Sel().FrameOf(b)->geometry(), b->geometry().adjusted(-2, -2, 2, 2));

    // A small step to the left moves nothing, as for a single element.
    const QPoint at = Centre(a);
    Drag(at, at - QPoint(2, 0));
    EXPECT_EQ(a->BoundsRect().topLeft(), QPoint(85, 70));

    // Held within the visible part of the sheet: the group stops at its left and top edges.
    Drag(Centre(a), Centre(a) - QPoint(100, 100));
    EXPECT_EQ(a->Left(), 0);
    EXPECT_EQ(a->Top(), 0);
    EXPECT_EQ(b->BoundsRect().topLeft(), QPoint(140, 60)) << "the same step as a";
    EXPECT_EQ(lineEnds(), std::pair(a->OutputPoint(), b->InputPoint(0)));

    // A single element's drag is as it always was: only it moves, snapped.
    Click(Centre(other));
    Drag(Centre(other), Centre(other) + QPoint(13, 7));
    EXPECT_EQ(other->BoundsRect().topLeft(), QPoint(415, 65));
    EXPECT_EQ(a->BoundsRect().topLeft(), QPoint(0, 0));
}

// The Delete key deletes every selected element by its own command: a gate with its unfed
// output line, a description; what is not selected stays.
TEST_F(Selection, DeleteKeyDeletesTheSelection) {
    auto* a = Place("LogicAddNot", "LogicNot", 60, 60);
    ASSERT_NE(a, nullptr);
    auto* stub = Newest<TLogicLine>("LogicLine");
    ASSERT_NE(stub, nullptr);
    const QString stubName = stub->Name();
    auto* b = Place("LogicAddMemo", "LogicDescription", 60, 200);
    auto* c = Place("LogicAddOr", "LogicMultiOr", 300, 60);
    ASSERT_TRUE(b && c);
    const QString names[] = {a->Name(), b->Name()};
    QPointer<QWidget> frame;

    Key(Qt::Key_Delete);
    EXPECT_NE(Named(names[0]), nullptr) << "nothing selected, nothing deleted";

    Click(Centre(a));
    Click(Centre(b), Qt::ShiftModifier);
    frame = Sel().FrameOf(a);
    Key(Qt::Key_Delete);
    for (const QString& name : names) EXPECT_EQ(Named(name), nullptr) << name.toStdString();
    EXPECT_EQ(Named(stubName), nullptr) << "the line it fed nothing through went with it";
    EXPECT_TRUE(frame.isNull());
    EXPECT_NE(Named(c->Name()), nullptr);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Under(Centre(c)), c);
}

// In Run mode no frame shows, and the mouse and keys select, move and delete nothing; back in
// Design mode the selection shows again.
TEST_F(Selection, RunModeShowsAndChangesNoSelection) {
    auto* a = Place("LogicAddNot", "LogicNot", 60, 60);
    auto* b = Place("LogicAddNot", "LogicNot", 60, 200);
    ASSERT_TRUE(a && b);
    Click(Centre(a));
    Click(Centre(b), Qt::ShiftModifier);
    SwitchMode();
    ASSERT_EQ(form->LogicMode, lmRun);
    EXPECT_FALSE(Sel().FrameOf(a)->isVisible());

    Click(Centre(a), Qt::ShiftModifier);
    Drag({400, 300}, {600, 450});
    Drag(Centre(a), Centre(a) + QPoint(40, 40));
    Key(Qt::Key_Escape);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Selected(), TList({a, b}));
    EXPECT_EQ(a->BoundsRect().topLeft(), QPoint(60, 60));
    EXPECT_EQ(Panel()->findChild<QRubberBand*>(), nullptr);

    SwitchMode();
    EXPECT_TRUE(Sel().FrameOf(a)->isVisible());
    EXPECT_TRUE(Sel().FrameOf(b)->isVisible());
}

// Printing and exporting draw the sheet without the frames.
TEST_F(Selection, FramesAreNeverInPictures) {
    auto* a = Place("LogicAddNot", "LogicNot", 60, 60);
    ASSERT_NE(a, nullptr);
    const QImage plain = SheetExport::PanelImage(Panel());
    Click(Centre(a));
    ASSERT_EQ(Selected().size(), 1u);
    ASSERT_TRUE(Sel().FrameOf(a)->isVisible());
    EXPECT_EQ(SheetExport::PanelImage(Panel()), plain);
    // On screen the frame is there.
    const QImage shown = Panel()->grab().toImage();
    EXPECT_NE(shown.pixelColor(a->geometry().topLeft() - QPoint(2, 2)), QColor(Qt::white));
}

// Another sheet, or a new diagram, starts with nothing selected.
TEST_F(Selection, ASelectionBelongsToItsSheet) {
    auto* a = Place("LogicAddNot", "LogicNot", 60, 60);
    ASSERT_NE(a, nullptr);
    Click(Centre(a));
    ASSERT_EQ(Selected().size(), 1u);
    form->Action("SheetNew")->trigger();
    EXPECT_TRUE(Selected().empty());
    Key(Qt::Key_Delete);
    EXPECT_NE(Named(a->Name()), nullptr);
}

// Every kind the window places goes by the Delete key as by its own menu, with its stub line;
// all of them at once too.
TEST_F(Selection, DeleteKeyTakesEveryPlacedKind) {
    struct TCase {
        const char* action;
        const char* base;
    };
    const TCase cases[] = {
        {"LogicAddInput", "LogicInput"},        {"LogicAddPushBtn", "LogicPB"},
        {"LogicAddNot", "LogicNot"},            {"LogicAddOneShot", "LogicOneShot"},
        {"LogicAddDelay", "LogicDelay"},        {"LogicAddSetReset", "LogicSetReset"},
        {"LogicAddAnd", "LogicMultiAnd"},       {"LogicAddOr", "LogicMultiOr"},
        {"LogicAddAnyM", "LogicMultiAnyM"},     {"LogicAddConnSource", "LogicSource"},
        {"LogicAddConnSink", "LogicSink"},      {"LogicAddMemo", "LogicDescription"},
    };
    const int empty = form->PageControl1->ComponentCount();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.action);
        TControl* element = Place(c.action, c.base, 100, 100);
        ASSERT_NE(element, nullptr);
        const QString name = element->Name();
        Click(Centre(element));
        ASSERT_EQ(Selected(), TList({element}));
        Key(Qt::Key_Delete);
        EXPECT_EQ(Named(name), nullptr);
        EXPECT_EQ(form->PageControl1->ComponentCount(), empty) << "the stub goes with it";
    }
    // All of them, in two rows, chosen by one band.
    int i = 0;
    for (const TCase& c : cases) {
        ASSERT_NE(Place(c.action, c.base, 20 + (i % 6) * 100, 120 + (i / 6) * 140), nullptr);
        ++i;
    }
    Drag({10, 100}, {700, 420});
    EXPECT_EQ(Selected().size(), std::size(cases));
    Key(Qt::Key_Delete);
    EXPECT_EQ(form->PageControl1->ComponentCount(), empty);
    EXPECT_EQ(menusShown, 0);
}

// A press on a line is the line's: dragging it moves the line and draws no band.
TEST_F(Selection, APressOnALineLeavesItToTheLine) {
    auto* a = Place<TLogicElement>("LogicAddNot", "LogicNot", 60, 60);
    ASSERT_NE(a, nullptr);
    auto* line = Newest<TLogicLine>("LogicLine");
    ASSERT_NE(line, nullptr);
    const QPoint p0 = line->PolyPoints()->Point(0)->Pos();
    const QPoint p1 = line->PolyPoints()->Point(1)->Pos();
    const QPoint onLine = (p0 + p1) / 2 + QPoint(5, 0);
    ASSERT_EQ(Under(onLine), form->CurrentMultiPolyline.data());
    Click(Centre(a));
    Drag(onLine, onLine + QPoint(0, 40));
    EXPECT_TRUE(Selected().empty()) << "a plain press off the elements clears";
    auto* band = Panel()->findChild<QRubberBand*>();
    EXPECT_TRUE(!band || !band->isVisible());
    EXPECT_NE(line->PolyPoints()->Point(1)->Pos(), p1) << "the line moved";
}

// A selected element deleted by its own menu leaves the selection with its frame; a right
// click selects nothing.
TEST_F(Selection, AnElementDeletedByItsOwnMenuLeavesTheSelection) {
    auto* a = Place("LogicAddNot", "LogicNot", 60, 60);
    auto* b = Place("LogicAddNot", "LogicNot", 60, 200);
    ASSERT_TRUE(a && b);
    Click(Centre(a));
    Click(Centre(b), Qt::ShiftModifier);
    QPointer<QWidget> frame = Sel().FrameOf(a);
    ASSERT_TRUE(frame);
    choice = "Delete LogicElement";
    const QPoint p = InWindow({a->Left() + a->Width() - 4, a->Top() + a->Height() / 2});
    QTest::mousePress(Window(), Qt::RightButton, Qt::NoModifier, p);
    QTest::mouseRelease(Window(), Qt::RightButton, Qt::NoModifier, p);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menusShown, 1);
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(Selected(), TList({b})) << "the right click changed nothing else";
    Key(Qt::Key_Delete);
    EXPECT_EQ(Panel()->findChildren<TLogicElement*>().size(), 0);
}

// A double click on one of several selected is the element's own, as it always was: a switch
// toggles; the selection is that switch alone.
TEST_F(Selection, ADoubleClickStaysTheElements) {
    auto* a = Place<TLogicElement>("LogicAddInput", "LogicInput", 60, 60);
    auto* b = Place("LogicAddNot", "LogicNot", 60, 200);
    ASSERT_TRUE(a && b);
    Click(Centre(a));
    Click(Centre(b), Qt::ShiftModifier);
    const bool before = a->LogicState();
    QTest::mouseDClick(Window(), Qt::LeftButton, Qt::NoModifier, InWindow(Centre(a)));
    EXPECT_NE(a->LogicState(), before);
    EXPECT_EQ(Selected(), TList({a}));
    EXPECT_EQ(a->BoundsRect().topLeft(), QPoint(60, 60));
}

// A group's move and the Delete key are design edits: the diagram is marked changed.
TEST_F(Selection, MovesAndDeletionsMarkTheDiagramChanged) {
    auto* a = Place("LogicAddNot", "LogicNot", 60, 60);
    auto* b = Place("LogicAddNot", "LogicNot", 60, 200);
    ASSERT_TRUE(a && b);
    QTemporaryDir dir;
    auto saved = [&] {
        TestPrompter().ExpectSaveFile(dir.filePath("saved.txt"));
        form->Action("FileSaveAs1")->trigger();
        QCoreApplication::processEvents();
        return !form->Modified();
    };
    Click(Centre(a));
    Click(Centre(b), Qt::ShiftModifier);
    ASSERT_TRUE(saved());
    Drag(Centre(b), Centre(b) + QPoint(20, 20));
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->Modified()) << "moved";
    ASSERT_TRUE(saved());
    Key(Qt::Key_Delete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->Modified()) << "deleted";
}

} // namespace
