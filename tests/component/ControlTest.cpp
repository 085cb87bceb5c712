#include "TPageControl.h"
#include "TPanel.h"
#include "TScrollBox.h"
#include "TShape.h"
#include "TTabSheet.h"
#include "TTabStrip.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>
#include <functional>

namespace {

class TListener : public TPanel {
public:
    using TPanel::TPanel;
    QStringList removed;
    void Notification(TComponent* c, TOperation op) override {
        TPanel::Notification(c, op);
        if (op == opRemove) {
            // A departing control is still whole when it is announced.
            auto* control = dynamic_cast<TControl*>(c);
            EXPECT_NE(control, nullptr);
            removed << c->Name();
        }
    }
};

struct Diagram {
    TPageControl* root = new TPageControl;
    ~Diagram() { TComponent::Free(root); }
    template <class T> T* Make(const QString& name, TWinControl* parent) {
        auto* c = new T(root);
        c->SetName(name);
        c->SetParent(parent);
        return c;
    }
};

TEST(Control, DestroyingAParentAnnouncesEveryChildLastToFirst) {
    Diagram d;
    auto* listener = d.Make<TListener>("Listener", nullptr);
    auto* sheet = d.Make<TTabSheet>("TabSheet1", d.root);
    auto* box = d.Make<TScrollBox>("ScrollBox2", sheet);
    auto* panel = d.Make<TPanel>("LogicPanel3", box);
    auto* shape = d.Make<TShape>("Shape4", panel);
    auto* element = d.Make<TPanel>("Element5", panel);
    for (TControl* c : std::initializer_list<TControl*>{sheet, box, panel, shape, element})
        listener->FreeNotification(c);

    TComponent::Free(sheet);

    EXPECT_EQ(listener->removed.join(","),
              "Element5,Shape4,LogicPanel3,ScrollBox2,TabSheet1");
    ASSERT_EQ(d.root->ComponentCount(), 1);
    EXPECT_EQ(d.root->PageCount(), 0);
}

// Controls freed with their parent are deleted with its widget (one pass over Qt's list of
// children); one freed alone is deleted at once.
TEST(Control, ChildrenFreedWithTheirParentAreDeletedWithIt) {
    Diagram d;
    auto* sheet = d.Make<TTabSheet>("TabSheet1", d.root);
    auto* box = d.Make<TScrollBox>("ScrollBox2", sheet);
    auto* panel = d.Make<TPanel>("LogicPanel3", box);
    QList<QPointer<TControl>> children;
    for (int i = 0; i < 50; ++i) children << d.Make<TShape>("Shape" + QString::number(i + 4), panel);
    QPointer<TControl> alone = children.takeLast();

    TComponent::Free(alone.data());
    EXPECT_TRUE(alone.isNull());

    QPointer<TControl> boxGone = box, panelGone = panel;
    TComponent::Free(sheet);
    EXPECT_TRUE(boxGone.isNull());
    EXPECT_TRUE(panelGone.isNull());
    for (const QPointer<TControl>& child : children) EXPECT_TRUE(child.isNull());
    EXPECT_EQ(d.root->ComponentCount(), 0);
    EXPECT_EQ(d.root->PageCount(), 0);
}

// Sheets that are never shown leave nothing in Qt's queue of posted events: each event posted
// to a control later, and each control's deletion, would search that queue from end to end.
TEST(Control, HiddenSheetsLeaveNothingInQtsQueueOfPostedEvents) {
    // Counts the posted events that reach a widget on a sheet.
    struct TCounter : QObject {
        int onSheets = 0;
        bool eventFilter(QObject* o, QEvent*) override {
            for (auto* w = qobject_cast<QWidget*>(o); w; w = w->parentWidget())
                if (qobject_cast<TTabSheet*>(w)) ++onSheets;
            return false;
        }
    } counter;
    Diagram d;
    for (int i = 0; i < 50; ++i) {
        auto* sheet = d.Make<TTabSheet>(QString("TabSheet%1").arg(i), d.root);
        auto* box = d.Make<TScrollBox>(QString("ScrollBox%1").arg(i), sheet);
        box->SetAlign(alClient);
        box->VertScrollBar()->SetPosition(40);
        auto* panel = d.Make<TPanel>(QString("LogicPanel%1").arg(i), box);
        panel->SetBounds(0, 0, 2500, 1900);
        d.Make<TShape>(QString("Shape%1").arg(i), panel);
    }
    qApp->installEventFilter(&counter);
    QCoreApplication::sendPostedEvents();
    qApp->removeEventFilter(&counter);
    EXPECT_EQ(counter.onSheets, 0);
}

TEST(Control, OwnerAndParentAreSeparate) {
    Diagram d;
    auto* sheet = d.Make<TTabSheet>("TabSheet1", d.root);
    auto* panel = d.Make<TPanel>("LogicPanel2", sheet);
    EXPECT_EQ(panel->Owner(), d.root);
    EXPECT_EQ(panel->Parent(), sheet);
    EXPECT_EQ(sheet->ControlCount(), 1);
}

TEST(Control, GraphicControlsStayUnderWindowedSiblings) {
    Diagram d;
    auto* panel = d.Make<TPanel>("Panel", nullptr);
    auto* element = d.Make<TPanel>("Element", panel);
    auto* shapeA = d.Make<TShape>("ShapeA", panel);
    d.Make<TShape>("ShapeB", panel);
    auto order = [&] {
        QStringList names;
        for (TControl* c : panel->ControlList()) names << c->Name();
        return names.join(",");
    };
    auto widgetOrder = [&] {
        QStringList names;
        for (QObject* o : panel->children())
            if (auto* c = dynamic_cast<TControl*>(o)) names << c->Name();
        return names.join(",");
    };
    EXPECT_EQ(order(), "ShapeA,ShapeB,Element");
    EXPECT_EQ(widgetOrder(), order()); // each new control is stacked where it belongs
    shapeA->BringToFront();
    EXPECT_EQ(order(), "ShapeB,ShapeA,Element");
    element->SendToBack();
    EXPECT_EQ(order(), "ShapeB,ShapeA,Element");
    shapeA->SendToBack();
    EXPECT_EQ(order(), "ShapeA,ShapeB,Element");
    // Qt's own stacking follows: the element's widget is the last child, on top.
    EXPECT_EQ(widgetOrder(), order());
    EXPECT_EQ(panel->children().last(), element);
}

TEST(Control, AlignClientFillsTheParent) {
    Diagram d;
    auto* panel = d.Make<TPanel>("Panel", nullptr);
    panel->SetBounds(0, 0, 2500, 1900);
    auto* shape = d.Make<TShape>("Host", panel);
    shape->SetAlign(alClient);
    EXPECT_EQ(shape->BoundsRect(), QRect(0, 0, 2500, 1900));
    panel->SetBounds(0, 0, 800, 600);
    EXPECT_EQ(shape->BoundsRect(), QRect(0, 0, 800, 600));
}

TEST(Control, PageControlKeepsPagesInOrderAndReportsUserChangesOnly) {
    Diagram d;
    auto* first = d.Make<TTabSheet>("TabSheet1", d.root);
    first->SetCaption("Main");
    auto* second = d.Make<TTabSheet>("TabSheet2", d.root);
    second->SetCaption("New");
    int changes = 0;
    d.root->OnChange = [&] { ++changes; };
    EXPECT_EQ(d.root->PageCount(), 2);
    EXPECT_EQ(d.root->Pages(1), second);
    d.root->SetActivePage(second);
    EXPECT_EQ(d.root->ActivePage(), second);
    EXPECT_EQ(changes, 0);
    d.root->TabStrip()->Select(0); // as a click on the tab does
    EXPECT_EQ(changes, 1);
    second->SetPageIndex(0);
    EXPECT_EQ(d.root->Pages(0), second);
}

TEST(Control, FontAndColorFollowTheParentUntilSetOwnValues) {
    Diagram d;
    auto* panel = d.Make<TPanel>("Panel", nullptr);
    auto* child = d.Make<TPanel>("Child", panel);
    child->SetParentColor(true);
    panel->Font()->SetName("Arial");
    panel->SetColor(clWhite);
    EXPECT_EQ(child->Font()->Name(), "Arial");
    EXPECT_EQ(child->Color(), clWhite);
    // The widget shows the parent's font, shared rather than copied.
    EXPECT_EQ(child->font().family(), "Arial");
    EXPECT_FALSE(child->testAttribute(Qt::WA_SetFont));
    child->Font()->SetHeight(-20);
    child->SetColor(clRed);
    panel->Font()->SetName("Courier New");
    panel->SetColor(clBlack);
    EXPECT_FALSE(child->ParentFont());
    EXPECT_EQ(child->Font()->Name(), "Arial");
    EXPECT_EQ(child->font().family(), "Arial");
    EXPECT_EQ(child->font(), child->Font()->ToQFont());
    EXPECT_EQ(child->Color(), clRed);
    child->SetParentFont(true);
    EXPECT_EQ(child->Font()->Name(), "Courier New");
    EXPECT_EQ(child->font(), panel->font());
    EXPECT_FALSE(child->testAttribute(Qt::WA_SetFont));
}

// A control made for a parent takes its widget font when it is placed, whichever way: given a
// parent control, left without one, or shown in a widget that is no control.
TEST(Control, AControlMadeForAParentGetsItsFontWhereverItGoes) {
    Diagram d;
    auto* parent = d.Make<TPanel>("Parent", nullptr);
    parent->Font()->SetName("Courier New");
    QWidget host;
    host.setFont(QFont("Serif", 30));
    struct TCase {
        const char* name;
        std::function<void(TPanel*)> place;
        QString family; // the widget's font
    };
    const TCase cases[] = {
        {"placed", [&](TPanel* c) { c->SetParent(parent); }, "Courier New"},
        {"left without a parent", [](TPanel* c) { TControl::LeaveNursery(c); }, ""},
        {"embedded", [&](TPanel* c) { c->EmbedIn(&host); }, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPanel* control;
        {
            TControl::TMadeForParent made;
            control = new TPanel(d.root);
        }
        c.place(control);
        EXPECT_EQ(control->testAttribute(Qt::WA_SetFont), c.family.isEmpty()); // shared when placed
        const QString family = c.family.isEmpty() ? control->Font()->ToQFont().family() : c.family;
        EXPECT_EQ(control->font().family(), family);
        EXPECT_EQ(control->font().pointSizeF(), control->Font()->ToQFont().pointSizeF());
        TComponent::Free(control);
    }
}

} // namespace

namespace {

TEST(Control, AccessibilityStillAnswersAfterAShow) {
    // Shown controls give back the interface Qt makes for them; asked again, Qt makes a new one.
    Diagram d;
    auto* panel = d.Make<TPanel>("Panel", nullptr);
    auto* element = d.Make<TPanel>("Element", panel);
    panel->QWidget::show();
    QCoreApplication::processEvents();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(element);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->object(), element);
    EXPECT_TRUE(iface->isValid());
}

} // namespace
