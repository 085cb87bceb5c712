// Deleting through the window as a user does: a right press on the object, delivered by Qt to
// the window and on to the widget under the pointer, with the popup menu's choice scripted.
// Qt goes on using the pressed widget after the menu's command has run (it follows a right
// press with a context-menu event to the same widget), so these run under the sanitizers.
#include "DiagramClasses.h"
#include "TLogicAnd.h"
#include "TLogicDescription.h"
#include "TLogicElement.h"
#include "TLogicForm.h"
#include "TLogicLine.h"
#include "TLogicOr.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TPopupMenu.h"
#include "TTabSheet.h"
#include "TgcMultiPolyline.h"
#include "TestPrompter.h"
#include "WindowWithScriptedMenus.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

class DeleteByMouse : public WindowWithScriptedMenus {
protected:
    // A right press and release at p (in control's coordinates) through the window, the popup
    // menu answering with caption; then the events Qt posts for later are delivered.
    void RightClick(QWidget* control, const QPoint& p, const QString& caption) {
        choice = caption;
        const QPoint inWindow = control->mapTo(form.get(), p);
        ASSERT_EQ(form->childAt(inWindow), control) << "the object is not under the pointer";
        QWindow* window = form->windowHandle();
        QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, inWindow);
        QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, inWindow);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Deletes an element with its own menu, and checks that it and its unfed stub are gone.
    void DeleteElement(TControl* element, const QString& caption = "Delete LogicElement") {
        const QString name = element->Name();
        SCOPED_TRACE(name.toStdString());
        QPointer<QWidget> alive(element);
        element->BringToFront();
        // Right of a gate's input leads, where its own menu opens.
        RightClick(element, {element->Width() - 4, element->Height() / 2}, caption);
        EXPECT_EQ(Named(name), nullptr);
        EXPECT_TRUE(alive.isNull());
    }

};

// Every kind the window places, deleted through its own menu on a fresh sheet.
TEST_F(DeleteByMouse, EveryPlacedKindGoesWithItsStub) {
    struct TCase {
        const char* action;
        const char* base;
        const char* caption;
    };
    const TCase cases[] = {
        {"LogicAddInput", "LogicInput", "Delete LogicElement"},
        {"LogicAddPushBtn", "LogicPB", "Delete LogicElement"},
        {"LogicAddNot", "LogicNot", "Delete LogicElement"},
        {"LogicAddOneShot", "LogicOneShot", "Delete LogicElement"},
        {"LogicAddDelay", "LogicDelay", "Delete LogicElement"},
        {"LogicAddSetReset", "LogicSetReset", "Delete LogicElement"},
        {"LogicAddAnd", "LogicMultiAnd", "Delete LogicElement"},
        {"LogicAddOr", "LogicMultiOr", "Delete LogicElement"},
        {"LogicAddAnyM", "LogicMultiAnyM", "Delete LogicElement"},
        {"LogicAddConnSource", "LogicSource", "Delete LogicElement"},
        {"LogicAddConnSink", "LogicSink", "Delete LogicElement"},
        {"LogicAddMemo", "LogicDescription", "Delete description"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.action);
        const int before = form->PageControl1->ComponentCount();
        form->Action(c.action)->trigger();
        TControl* element = Newest(c.base);
        ASSERT_NE(element, nullptr);
        DeleteElement(element, c.caption);
        EXPECT_EQ(form->PageControl1->ComponentCount(), before) << "the stub stays";
    }
    EXPECT_EQ(menusShown, int(std::size(cases)));
}

// The two-input gates come only from files: made here the way the file reader makes them.
TEST_F(DeleteByMouse, TwoInputGatesGoToo) {
    int n = 100;
    for (TLogicElement* gate : {static_cast<TLogicElement*>(new TLogicAnd(form->PageControl1)),
                                static_cast<TLogicElement*>(new TLogicOr(form->PageControl1))}) {
        gate->SetName(QString("Gate%1").arg(++n));
        gate->SetParent(form->CurrentLogicPanel);
        gate->SetBounds(60, 60, gate->Width(), gate->Height());
        DeleteElement(gate);
    }
}

// A diagram read from a file, wired: every element on every sheet, one after the other, each
// gate with the lines that feed it and those it feeds.
TEST_F(DeleteByMouse, EveryElementOfAWiredDiagramFromAFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("plant.txt");
    ASSERT_TRUE(QFile::copy(QDir(VELDRIN_EXAMPLES_DIR).filePath("plant.txt"), path));
    TestPrompter().ExpectOpenFile(path);
    form->Action("FileOpen1")->trigger();
    ASSERT_EQ(form->FileName, path);

    for (int page = 0; page < form->PageControl1->PageCount(); ++page) {
        form->PageControl1->SetActivePageIndex(page);
        QCoreApplication::processEvents(); // the sheet takes the client area
        form->PageControl1Change();
        std::vector<QPointer<TControl>> elements;
        for (TComponent* c : form->PageControl1->ComponentList()) {
            auto* control = dynamic_cast<TControl*>(c);
            const bool element = dynamic_cast<TLogicElement*>(c) || dynamic_cast<TLogicDescription*>(c);
            if (element && control->Parent() == form->CurrentLogicPanel) elements.emplace_back(control);
        }
        ASSERT_FALSE(elements.empty());
        for (const QPointer<TControl>& element : elements) {
            if (!element) continue; // a receiving connector may go with its sender's sheet
            element->SetBounds(20, 20, element->Width(), element->Height()); // into view
            const bool description = dynamic_cast<TLogicDescription*>(element.data());
            DeleteElement(element, description ? "Delete description" : "Delete LogicElement");
        }
    }
}

// A line through the sheet's polyline host, and a sheet through the toolbar, by real clicks.
TEST_F(DeleteByMouse, LinesAndSheetsToo) {
    form->Action("LogicAddNot")->trigger();
    auto* line = Newest<TLogicLine>("LogicLine");
    ASSERT_NE(line, nullptr);
    const QString lineName = line->Name();
    const QPoint a = line->PolyPoints()->Point(0)->Pos();
    const QPoint b = line->PolyPoints()->Point(1)->Pos();
    TgcMultiPolyline* host = form->CurrentMultiPolyline;
    RightClick(host, (a + b) / 2 + QPoint(5, 0) - host->pos(), "Delete LogicElement");
    EXPECT_EQ(Named(lineName), nullptr);

    form->Action("SheetNew")->trigger();
    QPointer<TTabSheet> sheet = form->PageControl1->ActivePage();
    // The Sheet menu of the menu bar, clicked where its "Delete..." item shows.
    QMenu* menu = nullptr;
    QAction* item = nullptr;
    for (int i = 0; !item && form->MainMenu(i); ++i)
        for (QAction* a : form->MainMenu(i)->actions())
            if (a->text() == "Delete...") menu = form->MainMenu(i), item = a;
    ASSERT_NE(item, nullptr);
    menu->popup(QPoint(0, 0));
    TestPrompter().ExpectMessage(mbYes);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(form->PageControl1->PageCount(), 1);
}

} // namespace
