/*
 * Checks the host that holds the lines: what its classes publish for streaming, how lines get
 * their names, join and leave, how they are painted, and when the popup menu opens. A line belongs
 * to the root as its owner but is listed by its host, so the tests look at both sides after a
 * change of host or a Free. The menu tests click on the sheet while a TPopupChoice is in scope,
 * which picks an item and records the captions.
 */
#include "LinesFixture.h"

#include "RegisterPolylineClasses.h"
#include "TClassRegistry.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Joins the property names in the order of the registry, adding "=value" where a default exists. A
// changed order or default therefore fails the comparison as surely as a missing property.
QString Published(const TClassInfo& c) {
    QStringList out;
    for (const TPropInfo* p : c.AllProperties()) {
        QString text = p->Name;
        if (p->Default) text += "=" + QString::number(*p->Default);
        out << text;
    }
    return out.join(" ");
}

TEST(PolylineHost, PublishesWhatTheDiagramFileStores) {
    EXPECT_EQ(Published(TgcMultiPolyline::StaticClass()),
              "Name Tag=0 Left Top Width Height Unique Align=0");
    EXPECT_EQ(Published(TPolyLine::StaticClass()), "Name Tag=0 Host PolyPoints");
    EXPECT_EQ(Published(TLogicLine::StaticClass()),
              "Name Tag=0 Host PolyPoints InvertOut=0 LogicInputSource Priority=-1");
    EXPECT_EQ(Published(TPolyPoint::StaticClass()), "X Y");
    EXPECT_EQ(TLogicLine::StaticClass().FindProperty("PolyPoints")->Kind, TPropKind::Collection);
    EXPECT_EQ(TLogicLine::StaticClass().FindProperty("Host")->TypeName, "TgcMultiPolyline");

    RegisterPolylineClasses();
    for (const char* name : {"TGraphicControl", "TgcMultiPolyline", "TPolyLine", "TPolyPoints",
                             "TPolyPoint", "TLogicLine"})
        EXPECT_NE(GetClass(name), nullptr) << name;
}

TEST(PolylineHost, PropertiesWorkThroughTheRegistry) {
    TSheet s;
    const TClassInfo& c = TLogicLine::StaticClass();
    auto* line = static_cast<TLogicLine*>(c.Create(s.root.get()));
    c.FindProperty("Host")->SetComp(line, s.host);
    // Setting Host through the registry has the full effect of the setter: the line is entered in
    // the host's list.
    EXPECT_EQ(s.host->Lines(), std::vector<TPolyLine*>{line});
    auto* points = static_cast<TPolyPoints*>(c.FindProperty("PolyPoints")->GetObject(line));
    const TPropInfo* x = TPolyPoint::StaticClass().FindProperty("X");
    x->SetOrd(points->AddPoint(), 12);
    // The 12 was snapped to 10, which shows that the registry writes through SetX and not straight
    // into the field.
    EXPECT_EQ(line->Point(0)->X(), 10);
    c.FindProperty("Priority")->SetOrd(line, 3);
    EXPECT_EQ(line->Priority(), 3);
    TgcMultiPolyline::StaticClass().FindProperty("Unique")->SetOrd(s.host, 7);
    EXPECT_EQ(s.host->Unique(), 7);
}

TEST(PolylineHost, CreateLineNamesProvisionallyAndJoinsTheHost) {
    TSheet s;
    EXPECT_EQ(s.host->CreateLine({{10, 10}}), nullptr);
    // The refused one-vertex line used up no number, so the first real line is still called
    // ALogicLine0.
    EXPECT_EQ(s.host->Unique(), 0);
    TLogicLine* a = s.Line({{10, 10}, {20, 20}});
    TLogicLine* b = s.Line({{10, 10}, {20, 20}, {30, 30}});
    EXPECT_EQ(a->Name(), "ALogicLine0");
    EXPECT_EQ(b->Name(), "ALogicLine1");
    EXPECT_EQ(s.host->Unique(), 2);
    EXPECT_EQ(a->Owner(), s.root.get());
    EXPECT_EQ(a->Host(), s.host);
    EXPECT_EQ(a->GetParentComponent(), s.host);
    EXPECT_EQ(s.host->Lines(), (std::vector<TPolyLine*>{a, b}));
    std::vector<TComponent*> children;
    s.host->GetChildren(children, s.root.get());
    EXPECT_EQ(children, (std::vector<TComponent*>{a, b}));
    EXPECT_EQ(a->PenStyle(), psDash);
    EXPECT_EQ(a->Color(), clBlack);
}

TEST(PolylineHost, LinesMoveBetweenHostsAndLeaveThemWhenFreed) {
    TSheet s;
    auto* other = new TgcMultiPolyline(s.root.get());
    TLogicLine* a = s.Line({{10, 10}, {20, 20}});
    TLogicLine* b = s.Line({{10, 10}, {20, 20}});
    a->SetHost(other);
    EXPECT_EQ(s.host->Lines(), std::vector<TPolyLine*>{b});
    EXPECT_EQ(other->Lines(), std::vector<TPolyLine*>{a});
    b->Free();
    EXPECT_TRUE(s.host->Lines().empty());
    EXPECT_EQ(s.root->FindComponent("ALogicLine1"), nullptr);
}

TEST(PolylineHost, FreeingTheHostFreesItsLinesLastToFirst) {
    TSheet s;
    QStringList removed;
    struct TListener : TComponent {
        // A local struct cannot use the test's local variables, so the list is reached through a
        // pointer that must be set before the first notification.
        QStringList* removed;
        void Notification(TComponent* c, TOperation op) override {
            if (op == opRemove) *removed << c->Name();
        }
    };
    auto* listener = new TListener;
    listener->removed = &removed;
    s.root->InsertComponent(listener);
    s.host->SetName("MultiPolyline4");
    listener->FreeNotification(s.Line({{10, 10}, {20, 20}}));
    listener->FreeNotification(s.Line({{10, 10}, {20, 20}}));
    listener->FreeNotification(s.host);
    listener->FreeNotification(s.panel);
    TComponent::Free(s.panel);
    // Freeing the panel takes the host with it, and the host's lines go first, the newest before
    // the oldest. The panel is reported last and has no name, hence the trailing comma.
    EXPECT_EQ(removed.join(","), "ALogicLine1,ALogicLine0,MultiPolyline4,");
}

TEST(PolylineHost, PaintsWhiteWithAFrameAndSelectedLinesRedWithHandles) {
    TSheet s;
    s.panel->SetBounds(0, 0, 100, 80);
    TLogicLine* line = s.Line({{20, 40}, {80, 40}});
    // A line without a consumer is dashed, and a gap in the dashes could fall on the pixel that is
    // sampled at (50, 40).
    line->SetPenStyle(psSolid);
    QImage image(100, 80, QImage::Format_RGB32);
    // Blue occurs nowhere in the drawing, so a pixel the host failed to paint cannot pass for
    // white or black.
    image.fill(Qt::blue);
    auto pixel = [&](int x, int y) { return QColor(image.pixel(x, y)); };
    s.host->render(&image);
    EXPECT_EQ(pixel(0, 0), QColor(Qt::black));
    EXPECT_EQ(pixel(99, 79), QColor(Qt::black));
    EXPECT_EQ(pixel(50, 20), QColor(Qt::white));
    EXPECT_EQ(pixel(50, 40), QColor(Qt::black));

    line->SetSelected(true);
    s.host->render(&image);
    EXPECT_EQ(pixel(50, 40), QColor(Qt::red));
    // The handle: its outline from (X - 4, Y - 4) to (X + 3, Y + 3), white inside.
    EXPECT_EQ(pixel(16, 36), QColor(Qt::red));
    EXPECT_EQ(pixel(23, 43), QColor(Qt::red));
    // One pixel beyond the handle's lower right corner and below the line, so the background
    // shows.
    EXPECT_EQ(pixel(24, 44), QColor(Qt::white));
    EXPECT_EQ(pixel(18, 38), QColor(Qt::white));
}

TEST(PolylineHost, ChangesAskForAPaintAndNeverPaintAtOnce) {
    TSheet s;
    s.panel->QWidget::show();
    // Lets the paints caused by showing the window happen before the counting starts.
    QApplication::processEvents();
    int paints = 0;
    struct TCounter : QObject {
        int* paints;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++*paints;
            // Returning false passes the event on, so the host still paints as usual.
            return false;
        }
    } counter;
    counter.paints = &paints;
    s.host->installEventFilter(&counter);
    TLogicLine* line = s.Line({{10, 10}, {20, 20}});
    // The values run from 15 to 260 in grid steps, so each call really moves the vertex. Fifty-two
    // changes in all, with the selection and colour below, must end in a single paint.
    for (int i = 0; i < 50; ++i)
        line->Point(0)->SetX(15 + 5 * i);
    line->SetSelected(true);
    line->SetColor(clLime);
    EXPECT_EQ(paints, 0);
    QApplication::processEvents();
    EXPECT_EQ(paints, 1);
    s.host->removeEventFilter(&counter);
}

TEST(PolylineHost, RightClickOnASelectedLineOpensTheMenuOnce) {
    TSheet s;
    TLogicLine* a = s.Line({{100, 100}, {200, 100}});
    TLogicLine* b = s.Line({{100, 100}, {150, 100}, {200, 100}}); // lies on a
    {
        TPopupChoice menu(-1);
        s.Click(mbRight, 0, {120, 101});
        EXPECT_EQ(menu.opened, 1);
        // Both lines are hit but the menu opens once, and it serves a: with two vertices a can
        // spare none, so Delete Point is off.
        EXPECT_EQ(menu.shown.join("|"),
                  "Add Point|Delete Point (off)|Invert Output|Set Output Priority (-1)|"
                  "Disconnect Input|Delete LogicElement");
        EXPECT_EQ(a->ClickPoint(), QPoint(120, 101));
        EXPECT_TRUE(b->Selected());
    }
    // Leaving and rejoining puts a at the end of the list. The menu then serves b, whose three
    // vertices allow a deletion.
    a->SetHost(nullptr);
    a->SetHost(s.host); // b is now first
    {
        TPopupChoice menu(-1);
        s.Click(mbRight, 0, {120, 101});
        EXPECT_EQ(menu.shown.value(1), "Delete Point");
    }
    {
        // Ctrl and double clicks open nothing; neither does a click beside every line.
        TPopupChoice menu(-1);
        s.Click(mbRight, ssCtrl, {120, 101});
        s.Click(mbRight, ssDouble, {120, 101});
        s.Click(mbRight, 0, {120, 110});
        EXPECT_EQ(menu.opened, 0);
    }
}

TEST(PolylineHost, AddPointAndDeletePointActOnTheClick) {
    TSheet s;
    TLogicLine* line = s.Line({{100, 100}, {200, 100}});
    {
        TPopupChoice menu(TgcMultiPolyline::piAddPoint);
        s.Click(mbRight, 0, {142, 103});
    }
    // The new vertex is the clicked point (142, 103) snapped to the grid.
    EXPECT_EQ(Points(*line), (std::vector<QPoint>{{100, 100}, {140, 105}, {200, 100}}));
    {
        // On a segment between handles there is no vertex to delete.
        TPopupChoice menu(TgcMultiPolyline::piDeletePoint);
        // At x = 170 the segment from (140, 105) to (200, 100) passes y = 102.5, so the click hits
        // the line but no handle. The later click at (141, 104) lies on the middle handle.
        s.Click(mbRight, 0, {170, 102});
        EXPECT_EQ(line->PointCount(), 3);
        s.Click(mbRight, 0, {141, 104});
        EXPECT_EQ(Points(*line), (std::vector<QPoint>{{100, 100}, {200, 100}}));
    }
}

TEST(PolylineHost, RunModeDisablesTheDesignItems) {
    TSheet s;
    s.Line({{100, 100}, {200, 100}});
    s.host->SetDesignMode(false);
    TPopupChoice menu(TgcMultiPolyline::piAddPoint);
    s.Click(mbRight, 0, {150, 100});
    EXPECT_EQ(menu.shown.join("|"),
              "Add Point (off)|Delete Point (off)|Invert Output|Set Output Priority (-1)|"
              "Disconnect Input (off)|Delete LogicElement (off)");
    // Add Point was the choice, but a disabled item has no effect when picked.
    EXPECT_EQ(s.host->Lines().front()->PointCount(), 2);
    s.host->SetDesignMode(true);
    EXPECT_TRUE(s.host->PopupItem(TgcMultiPolyline::piDeleteLogicElement)->isEnabled());
}

TEST(PolylineHost, TheHostTakesContextMenuRequestsSoTheSheetMenuStaysClosed) {
    TSheet s;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(10, 10));
    // Qt creates events as accepted. Without clearing the flag, the check below would prove
    // nothing about the host.
    event.ignore();
    QApplication::sendEvent(s.host, &event);
    EXPECT_TRUE(event.isAccepted());
}

} // namespace
