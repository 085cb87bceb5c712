// Zooming the active sheet: the View commands, their keys and Ctrl+wheel, the status bar, and
// everything that must not notice the zoom (the saved file, printing and export) or must work
// the same at every zoom (clicks, drags with their snapping, wire-end drops), driven by real
// mouse and key events delivered by Qt to the widget under the pointer.
#include "DiagramChanges.h"
#include "SheetExport.h"
#include "SheetSelection.h"
#include "SheetZoom.h"
#include "TDiagramHistory.h"
#include "TLogicElement.h"
#include "TLogicForm.h"
#include "TLogicInput.h"
#include "TLogicLine.h"
#include "TPageControl.h"
#include "TTabStrip.h"
#include "TPanel.h"
#include "TPolyPoint.h"
#include "TPolyPoints.h"
#include "TScrollBox.h"
#include "TestPrompter.h"
#include "WindowWithScriptedMenus.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class SheetZoom : public WindowWithScriptedMenus {
protected:
    TPanel* Panel() const { return form->CurrentLogicPanel; }
    TScrollBox* Box() const { return form->CurrentScrollBox; }
    QWindow* Window() const { return form->windowHandle(); }
    double Zoom() const { return Box()->Zoom(); }
    QString ZoomText() const { return form->StatusPanelText(TLogicForm::kZoomPanel); }
    // Zooms with the top left of the view held, so that points near the sheet's origin stay in view.
    void ZoomTo(double zoom) {
        form->Zoom()->SetZoom(zoom, QPoint());
        Box()->HorzScrollBar()->SetPosition(0);
        Box()->VertScrollBar()->SetPosition(0);
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        QTest::keyClick(Window(), Qt::Key(key), mods);
    }
    // Places an element through the window's command at (x, y) on the sheet.
    template <class T = TControl> T* Place(const char* action, const QString& base, int x, int y) {
        form->Action(action)->trigger();
        T* element = Newest<T>(base);
        if (element) element->SetBounds(x, y, element->Width(), element->Height());
        return element;
    }
    // A point of the sheet in its own units, where the pointer is put for it at the zoom.
    QPoint InWindow(const QPoint& onSheet) const {
        const QPoint pixels(qRound(onSheet.x() * Zoom()), qRound(onSheet.y() * Zoom()));
        return Panel()->mapTo(form.get(), pixels);
    }
    static QPoint Centre(const TControl* c) { return c->BoundsRect().center(); }
    void Press(const QPoint& onSheet, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mousePress(Window(), Qt::LeftButton, mods, InWindow(onSheet));
    }
    void MoveBy(const QPoint& from, const QPoint& pixels) {
        QTest::mouseMove(Window(), InWindow(from) + pixels);
    }
    void ReleaseBy(const QPoint& from, const QPoint& pixels,
                   Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseRelease(Window(), Qt::LeftButton, mods, InWindow(from) + pixels);
    }
    void Click(const QPoint& onSheet) {
        QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, InWindow(onSheet));
    }
    // Makes the sheet the active one, as a click on its tab does, and lets the window lay it out.
    void ShowSheet(int index) {
        form->PageControl1->TabStrip()->Select(index);
        QCoreApplication::processEvents();
    }
    QWidget* Under(const QPoint& onSheet) const { return form->childAt(InWindow(onSheet)); }
    // A turn of the wheel with Ctrl held, over a point of the sheet, to the widget there.
    void CtrlWheel(const QPoint& onSheet, int notches) {
        const QPoint at = InWindow(onSheet);
        QWidget* target = form->childAt(at);
        ASSERT_NE(target, nullptr);
        const QPoint global = form->mapToGlobal(at);
        QWheelEvent wheel(target->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(),
                          QPoint(0, notches * 120), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }
    bool Save(const QString& path) {
        TestPrompter().ExpectSaveFile(path);
        form->Action("FileSaveAs1")->trigger();
        return QFile::exists(path);
    }
    static QStringList DesignLines(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        // Where the view is scrolled to is no part of the design: zooming may scroll it.
        QStringList lines;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
            if (!line.contains("ScrollBar.Position")) lines << line;
        return lines;
    }
};

TEST(SheetZoomSteps, StepsGoUpAndDownTheTableAndStopAtItsEnds) {
    struct Case {
        double percent;
        int up, down;
    };
    const Case cases[] = {
        {100, 125, 75}, {25, 33, 25}, {400, 400, 300}, {33, 50, 25},
        {31, 33, 25},   // between steps (a zoom to fit): the nearest step either way
        {100.2, 125, 75}, {260, 300, 250}, {10, 25, 25}, {900, 400, 400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSheetZoom::StepUp(c.percent), c.up) << c.percent;
        EXPECT_EQ(TSheetZoom::StepDown(c.percent), c.down) << c.percent;
    }
    EXPECT_EQ(TSheetZoom::Text(1.0), "100%");
    EXPECT_EQ(TSheetZoom::Text(0.333), "33%");
}

// The View menu comes between Sheet and Help; the menus before it and Help are as they were.
TEST_F(SheetZoom, ViewMenuHoldsTheZoomCommandsBeforeHelp) {
    QStringList bar;
    for (QAction* a : form->menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar.join(","), "&File,&Edit,&Logic,Sheet,&View,&Help");
    QStringList view;
    for (QAction* a : form->MainMenu(4)->actions())
        view << (a->isSeparator() ? "-" : a->text() + " " + a->shortcut().toString());
    EXPECT_EQ(view.join(","), "Zoom &in Ctrl+=,Zoom &out Ctrl+-,&Actual size Ctrl+0,-,Zoom to &fit ");
    EXPECT_EQ(form->Action("ViewZoomIn")->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+="), QKeySequence("Ctrl++")}));
    EXPECT_EQ(form->MainMenu(5)->title(), "&Help");
    EXPECT_EQ(ZoomText(), "100%");
}

// The keys zoom one step at a time between 25 % and 400 %; Ctrl+0 returns to 100 %. The status
// bar follows; the mode does not matter.
TEST_F(SheetZoom, KeysStepClampAndReturnToActualSize) {
    struct Case {
        int key;
        int times;
        const char* shown;
    };
    const Case cases[] = {
        {Qt::Key_Equal, 1, "125%"}, {Qt::Key_Plus, 1, "150%"},  {Qt::Key_Equal, 1, "200%"},
        {Qt::Key_Equal, 9, "400%"}, {Qt::Key_Minus, 1, "300%"}, {Qt::Key_0, 1, "100%"},
        {Qt::Key_Minus, 2, "67%"},  {Qt::Key_Minus, 9, "25%"},  {Qt::Key_Equal, 1, "33%"},
    };
    for (bool run : {false, true}) {
        if (run) form->Action("FileLogicMode")->trigger();
        Key(Qt::Key_0);
        for (const Case& c : cases) {
            for (int i = 0; i < c.times; ++i) Key(c.key);
            EXPECT_EQ(ZoomText(), c.shown) << "key " << c.key << (run ? " in Run mode" : "");
            EXPECT_NEAR(Zoom() * 100, QString(c.shown).chopped(1).toDouble(), 0.01);
        }
    }
    // Asked outside the range directly, the zoom is held at its ends.
    form->Zoom()->SetZoom(0.1, QPoint());
    EXPECT_EQ(Zoom(), TScrollBox::kMinZoom);
    form->Zoom()->SetZoom(10, QPoint());
    EXPECT_EQ(Zoom(), TScrollBox::kMaxZoom);
    EXPECT_EQ(ZoomText(), "400%");
}

// Each sheet keeps its own zoom; the status bar shows the active one's.
TEST_F(SheetZoom, EachSheetKeepsItsOwnZoom) {
    Key(Qt::Key_Equal);
    Key(Qt::Key_Equal);
    TScrollBox* first = Box();
    form->Action("SheetNew")->trigger();
    EXPECT_EQ(ZoomText(), "100%");
    EXPECT_EQ(Zoom(), 1.0);
    Key(Qt::Key_Minus);
    EXPECT_EQ(ZoomText(), "75%");
    form->PageControl1->TabStrip()->Select(0);
    EXPECT_EQ(Box(), first);
    EXPECT_EQ(ZoomText(), "150%");
}

// What a control shows is its bounds at the zoom; the bounds themselves never change.
TEST_F(SheetZoom, WidgetsShowTheBoundsAtTheZoom) {
    auto* gate = Place("LogicAddNot", "LogicNot", 100, 60);
    ASSERT_NE(gate, nullptr);
    const QRect bounds = gate->BoundsRect();
    for (double zoom : {2.0, 0.5, 0.25, 4.0, 1.0}) {
        ZoomTo(zoom);
        EXPECT_EQ(gate->BoundsRect(), bounds);
        EXPECT_EQ(gate->geometry(), QRect(qRound(100 * zoom), qRound(60 * zoom),
                                          qRound((100 + bounds.width()) * zoom) - qRound(100 * zoom),
                                          qRound((60 + bounds.height()) * zoom) - qRound(60 * zoom)))
            << zoom;
        EXPECT_EQ(Panel()->size(), QSize(qRound(2500 * zoom), qRound(1900 * zoom)));
        EXPECT_EQ(Panel()->BoundsRect(), QRect(0, 0, 2500, 1900));
        EXPECT_EQ(form->CurrentMultiPolyline->BoundsRect(), QRect(0, 0, 2500, 1900));
        EXPECT_EQ(form->CurrentMultiPolyline->size(), Panel()->size());
    }
}

// Zooming never touches the diagram: a file saved after zooming is the one saved before, but
// for where the view is scrolled to; the diagram is not marked changed and nothing is added to
// what Undo can take back.
TEST_F(SheetZoom, SavedCoordinatesAreUnchangedAfterZooming) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    form->OpenFile(QString(VELDRIN_EXAMPLES_DIR) + "/plant.txt");
    ASSERT_EQ(form->StatusPanelText(1), "plant.txt");
    ASSERT_EQ(form->PageControl1->PageCount(), 2);
    // Both sheets shown once, so that their scroll boxes have taken their size; the first one
    // is the active one when both files are saved.
    for (int sheet : {1, 0}) ShowSheet(sheet);
    const std::size_t design = DiagramChanges::DesignDigest(form->PageControl1);
    ASSERT_TRUE(Save(dir.filePath("before.txt")));
    QCoreApplication::processEvents();
    const int steps = form->History()->Stack()->count();

    for (int key : {Qt::Key_Equal, Qt::Key_Equal, Qt::Key_Equal, Qt::Key_Minus, Qt::Key_Minus,
                    Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus})
        Key(key);
    form->Action("ViewZoomFit")->trigger();
    const QString first = ZoomText();
    ShowSheet(1);
    CtrlWheel({200, 200}, 3);
    EXPECT_EQ(ZoomText(), "200%");
    ShowSheet(0);
    EXPECT_EQ(ZoomText(), first);
    EXPECT_NE(first, "100%");
    QCoreApplication::processEvents(); // the window's look after each key and click
    EXPECT_EQ(DiagramChanges::DesignDigest(form->PageControl1), design);
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->History()->Stack()->count(), steps);
    ASSERT_TRUE(Save(dir.filePath("after.txt")));
    const QStringList before = DesignLines(dir.filePath("before.txt"));
    const QStringList after = DesignLines(dir.filePath("after.txt"));
    ASSERT_GT(before.size(), 100);
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        ASSERT_EQ(after[i].toStdString(), before[i].toStdString()) << "line " << i + 1;
}

// A click at 200 % lands on what is drawn under the pointer: on a switch in Run mode, it
// operates the switch.
TEST_F(SheetZoom, AClickAt200PercentOperatesTheSwitchUnderThePointer) {
    auto* input = Place<TLogicInput>("LogicAddInput", "LogicInput", 150, 100);
    ASSERT_NE(input, nullptr);
    form->Action("FileLogicMode")->trigger();
    ZoomTo(2.0);
    ASSERT_EQ(ZoomText(), "200%");
    const QPoint centre = Centre(input);
    ASSERT_EQ(Under(centre), input);
    EXPECT_FALSE(input->LogicState());
    Click(centre);
    EXPECT_TRUE(input->LogicState());
    Click(centre);
    EXPECT_FALSE(input->LogicState());
    // Where the switch was drawn at 100 % is empty sheet at 200 %: a click there does nothing.
    const QPoint atHalf = centre / 2;
    ASSERT_NE(Under(atHalf), input);
    Click(atHalf);
    EXPECT_FALSE(input->LogicState());
}

// A drag at 50 % moves an element by the distance in the sheet's units, snapped to the grid,
// and a group of selected elements the same way.
TEST_F(SheetZoom, ADragAt50PercentMovesByTheSheetsUnitsAndSnaps) {
    auto* gate = Place("LogicAddNot", "LogicNot", 100, 100);
    auto* other = Place("LogicAddNot", "LogicNot", 300, 100);
    ASSERT_TRUE(gate && other);
    ZoomTo(0.5);
    // 23 and 12 pixels at 50 % are 46 and 24 units: snapped to 45 and 25.
    const QPoint grab = Centre(gate);
    ASSERT_EQ(Under(grab), gate);
    Press(grab);
    MoveBy(grab, {11, 6});
    MoveBy(grab, {23, 12});
    ReleaseBy(grab, {23, 12});
    EXPECT_EQ(gate->BoundsRect().topLeft(), QPoint(145, 125));
    EXPECT_EQ(other->BoundsRect().topLeft(), QPoint(300, 100));

    // Both selected: one drag moves both.
    const QPoint a = Centre(gate), b = Centre(other);
    Click(b);
    Press(a, Qt::ShiftModifier);
    ReleaseBy(a, {}, Qt::ShiftModifier);
    ASSERT_EQ(form->Selection()->Count(), 2);
    Press(a);
    MoveBy(a, {-5, 5});
    MoveBy(a, {-10, 10});
    ReleaseBy(a, {-10, 10});
    EXPECT_EQ(gate->BoundsRect().topLeft(), QPoint(125, 145));
    EXPECT_EQ(other->BoundsRect().topLeft(), QPoint(280, 120));
}

// A wire end dragged with Ctrl at 50 % drops onto the element under the pointer.
TEST_F(SheetZoom, AWireEndDropsOntoTheElementUnderThePointerAt50Percent) {
    auto* source = Place<TLogicElement>("LogicAddInput", "LogicInput", 100, 100);
    ASSERT_NE(source, nullptr);
    auto* line = Newest<TLogicLine>("LogicLine");
    auto* target = Place<TLogicElement>("LogicAddNot", "LogicNot", 400, 300);
    ASSERT_TRUE(line && target);
    ZoomTo(0.5);
    const QPoint end = line->PolyPoints()->Point(line->PointCount() - 1)->Pos();
    ASSERT_EQ(Under(end), form->CurrentMultiPolyline.data());
    const QPoint to = Centre(target);
    ASSERT_EQ(Under(to), target);
    Press(end, Qt::ControlModifier);
    MoveBy(end, {3, 3});
    MoveBy(end, {10, 10});
    QTest::mouseMove(Window(), InWindow(to));
    QTest::mouseRelease(Window(), Qt::LeftButton, Qt::ControlModifier, InWindow(to));
    EXPECT_EQ(target->InputSource(0), line);
    EXPECT_EQ(line->PolyPoints()->Point(line->PointCount() - 1)->Pos(), target->InputPoint(0));
}

// Zoomed out, a line is taken hold of as near on screen as at 100 %: a press 3 pixels beside it.
TEST_F(SheetZoom, ALineIsHitAsNearOnScreenAtEveryZoom) {
    form->Action("LogicAddLine")->trigger();
    auto* line = Newest<TLogicLine>("LogicLine");
    ASSERT_NE(line, nullptr);
    line->SetPoints({{400, 400}, {600, 400}});
    for (double zoom : {1.0, 0.5, 0.25}) {
        ZoomTo(zoom);
        line->SetSelected(false);
        const QPoint beside = InWindow({500, 400}) + QPoint(0, 3);
        QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, beside);
        EXPECT_TRUE(line->Selected()) << zoom;
        line->SetSelected(false);
        const QPoint away = InWindow({500, 400}) + QPoint(0, 8);
        QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, away);
        EXPECT_FALSE(line->Selected()) << zoom;
    }
    EXPECT_EQ(line->PolyPoints()->Point(0)->Pos(), QPoint(400, 400)) << "clicks move nothing";
}

// Ctrl+wheel over the sheet zooms a step a notch, keeping the point under the pointer there.
TEST_F(SheetZoom, CtrlWheelZoomsAboutThePointer) {
    auto* gate = Place("LogicAddNot", "LogicNot", 300, 200);
    ASSERT_NE(gate, nullptr);
    const QPoint spot = Centre(gate);
    const QPoint before = InWindow(spot);
    struct Case {
        int notches;
        const char* shown;
    };
    // Zooming out from 100 % cannot hold the point: the view cannot scroll before the sheet's
    // origin. Every other step holds it.
    for (const Case& c : {Case{1, "125%"}, Case{2, "200%"}, Case{-3, "100%"}}) {
        CtrlWheel(spot, c.notches);
        EXPECT_EQ(ZoomText(), c.shown);
        EXPECT_LE((InWindow(spot) - before).manhattanLength(), 2) << c.shown;
        EXPECT_EQ(Under(spot), gate) << c.shown;
    }
    // Half a notch waits for the other half.
    const QPoint global = form->mapToGlobal(InWindow(spot));
    QWidget* target = Under(spot);
    for (int i = 0; i < 2; ++i) {
        QWheelEvent half(target->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(),
                         QPoint(0, 60), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &half);
        EXPECT_EQ(ZoomText(), i == 0 ? "100%" : "125%");
    }
    // Without Ctrl the wheel scrolls the view as ever.
    const int scrolled = Box()->VertScrollBar()->PixelPosition();
    QWidget* viewport = Box()->ScrollArea()->viewport();
    QWheelEvent plain(viewport->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &plain);
    EXPECT_EQ(ZoomText(), "125%");
    EXPECT_GT(Box()->VertScrollBar()->PixelPosition(), scrolled);
}

// Zoom to fit shows the sheet's drawing whole, from the top left of the sheet.
TEST_F(SheetZoom, ZoomToFitShowsTheWholeDrawing) {
    form->OpenFile(QString(VELDRIN_EXAMPLES_DIR) + "/plant.txt");
    ShowSheet(0);
    form->Action("ViewZoomFit")->trigger();
    const double zoom = Zoom();
    EXPECT_GE(zoom, TScrollBox::kMinZoom);
    EXPECT_LE(zoom, TScrollBox::kMaxZoom);
    EXPECT_EQ(ZoomText(), TSheetZoom::Text(zoom));
    EXPECT_EQ(Box()->HorzScrollBar()->Position(), 0);
    EXPECT_EQ(Box()->VertScrollBar()->Position(), 0);
    // Every element lies wholly in the visible part.
    const QRect visible = Box()->VisibleRect();
    int elements = 0;
    for (TControl* c : Panel()->ControlList())
        if (dynamic_cast<TLogicElement*>(c)) {
            ++elements;
            EXPECT_TRUE(visible.contains(c->BoundsRect())) << c->Name().toStdString();
        }
    EXPECT_GT(elements, 3);
    // A small drawing is shown large, up to 400 %.
    form->Action("SheetNew")->trigger();
    QCoreApplication::processEvents();
    Place("LogicAddNot", "LogicNot", 20, 20);
    form->Action("ViewZoomFit")->trigger();
    EXPECT_GT(Zoom(), 1.0);
}

// Printing and exporting draw the sheet at 100 % whatever its zoom, and leave the zoom and the
// scrolled view as they were.
TEST_F(SheetZoom, PicturesOfTheSheetAreTheSameAtEveryZoom) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Place("LogicAddInput", "LogicInput", 100, 100);
    Place("LogicAddAnd", "LogicMultiAnd", 300, 150);
    const QImage natural = SheetExport::PanelImage(Panel());
    ASSERT_EQ(natural.size(), QSize(2500, 1900));
    TestPrompter().ExpectSaveFile(dir.filePath("natural.png"));
    form->Action("FileExport")->trigger();
    for (double zoom : {2.0, 0.33}) {
        ZoomTo(zoom);
        Box()->HorzScrollBar()->SetPosition(200);
        const int scrolled = Box()->HorzScrollBar()->PixelPosition();
        const QRect shown = Panel()->ControlList().back()->geometry();
        EXPECT_EQ(SheetExport::PanelImage(Panel()), natural) << zoom;
        const QString path = dir.filePath(QString("at%1.png").arg(zoom));
        TestPrompter().ExpectSaveFile(path);
        form->Action("FileExport")->trigger();
        EXPECT_EQ(QImage(path), QImage(dir.filePath("natural.png"))) << zoom;
        EXPECT_EQ(Zoom(), zoom);
        EXPECT_EQ(Box()->HorzScrollBar()->PixelPosition(), scrolled);
        EXPECT_EQ(Panel()->ControlList().back()->geometry(), shown);
    }
}

} // namespace
