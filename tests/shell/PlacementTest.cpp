#include "DiagramClasses.h"
#include "TLogicElement.h"
#include "TLogicForm.h"
#include "TLogicLine.h"
#include "TLogicTitle.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TScrollBox.h"
#include "TTabSheet.h"
#include "TestPrompter.h"

#include <QAction>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Placement : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDiagramClasses();
        form = std::make_unique<TLogicForm>();
        form->show();
    }
    // Gives null both when the name is unknown and when the component is not a T, so a null check
    // covers the name and the type together.
    template <class T = TComponent> T* Named(const QString& name) const {
        return dynamic_cast<T*>(form->PageControl1->FindComponent(name));
    }
    QPoint First(const TLogicLine* line) const { return line->PolyPoints()->Point(0)->Pos(); }
    // The vertex list must not be empty, as the last index is Count() - 1.
    QPoint Last(const TLogicLine* line) const {
        return line->PolyPoints()->Point(line->PolyPoints()->Count() - 1)->Pos();
    }
    std::unique_ptr<TLogicForm> form;
};

TEST_F(Placement, AnElementComesWithAStubOnItsOutput) {
    form->Action("LogicAddInput")->trigger();
    auto* input = Named<TLogicElement>("LogicInput5");
    auto* line = Named<TLogicLine>("LogicLine6");
    ASSERT_NE(input, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(input->BoundsRect().topLeft(), QPoint(50, 50));
    EXPECT_EQ(line->LogicInputSource(), input);
    EXPECT_EQ(First(line), input->OutputPoint());
    // The stub starts at the element's output and runs 50 to the right at half its height: x is
    // left 50 plus the width plus 50.
    EXPECT_EQ(Last(line), QPoint(50 + input->Width() + 50, 50 + input->Height() / 2));

    form->Action("LogicAddAnd")->trigger();
    auto* gate = Named<TLogicElement>("LogicMultiAnd7");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->BoundsRect(), QRect(50, 50, 50, 50));
    // The gate is 50 wide and 50 high, so its stub ends at 50 + 50 + 50 = 150 across and 50 + 25 =
    // 75 down.
    EXPECT_EQ(Last(Named<TLogicLine>("LogicLine8")), QPoint(150, 75));
}

TEST_F(Placement, AnElementsOwnMenuAddsAnOutputLineNamedByTheCounter) {
    form->Action("LogicAddNot")->trigger();
    auto* element = Named<TLogicElement>("LogicNot5");
    ASSERT_NE(element, nullptr);
    element->AddOutputLogicLineClick();
    // The element took 5 and the stub it came with took 6, so the line added from its menu is
    // number 7.
    auto* line = Named<TLogicLine>("LogicLine7");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->LogicInputSource(), element);
}

TEST_F(Placement, APushbuttonSharesItsNumberWithItsLine) {
    form->Action("LogicAddPushBtn")->trigger();
    // Number 5 is used up although no LogicInput5 is found afterwards. The pushbutton and its line
    // both carry 6, and the counter stops there.
    EXPECT_NE(Named("LogicPB6"), nullptr);
    EXPECT_NE(Named("LogicLine6"), nullptr);
    EXPECT_EQ(Named("LogicInput5"), nullptr);
    EXPECT_EQ(Named("LogicPB6")->ClassInfo().FindProperty("OneShot")->GetOrd(Named("LogicPB6")), 1);
    EXPECT_EQ(form->LogicCounter->Count(), 6);
}

TEST_F(Placement, KindsWithoutOutputAddNoLine) {
    const int before = form->PageControl1->ComponentCount();
    form->Action("LogicAddConnSource")->trigger();
    form->Action("LogicAddMemo")->trigger();
    // A gain of exactly 2 for two commands shows that neither brought a line along.
    EXPECT_EQ(form->PageControl1->ComponentCount(), before + 2);
    EXPECT_NE(Named("LogicSource5"), nullptr);
    EXPECT_NE(Named("LogicDescription6"), nullptr);
    EXPECT_EQ(form->LogicCounter->Count(), 6);
}

TEST_F(Placement, NewObjectsLandInFromTheVisibleCorner) {
    form->resize(400, 300);
    form->CurrentScrollBox->HorzScrollBar()->SetPosition(103);
    form->CurrentScrollBox->VertScrollBar()->SetPosition(7);
    form->Action("LogicAddNot")->trigger();
    // The offset of 50 from the corner gives 103 + 50 = 153 and 7 + 50 = 57, and the nearest
    // multiples of 5 are 155 and 55.
    EXPECT_EQ(Named<TLogicElement>("LogicNot5")->BoundsRect().topLeft(), QPoint(155, 55));
    form->Action("LogicAddLine")->trigger();
    auto* line = Named<TLogicLine>("LogicLine7");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(First(line), QPoint(155, 55));
    // A line placed by itself is 50 long and level: it starts at the same snapped point as the
    // element and ends at 155 + 50 = 205.
    EXPECT_EQ(Last(line), QPoint(205, 55));
}

TEST_F(Placement, DeletingSheets) {
    // The third of four: the second becomes active.
    for (int i = 0; i < 3; ++i) form->Action("SheetNew")->trigger();
    form->PageControl1->SetActivePageIndex(2);
    // The page is set from code here, so the change handler is called by hand to bring the form's
    // current sheet and its commands into step.
    form->PageControl1Change();
    TestPrompter().ExpectMessage(mbYes);
    form->Action("SheetDelete")->trigger();
    EXPECT_EQ(TestPrompter().LastQuestion().prompt, "OK to delete sheet New");
    EXPECT_EQ(TestPrompter().LastQuestion().caption, "Confirm");
    EXPECT_EQ(form->PageControl1->PageCount(), 3);
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), 1);

    // No keeps everything.
    TestPrompter().ExpectMessage(mbNo);
    form->SheetDeleteExecute();
    EXPECT_EQ(form->PageControl1->PageCount(), 3);

    // The only sheet: a new "Main" with the title on it, the counter going on.
    for (int i = 2; i >= 1; --i) TComponent::Free(form->PageControl1->Pages(i));
    form->PageControl1->SetActivePageIndex(0);
    form->PageControl1Change();
    form->Action("FileLogicMode")->trigger();
    form->Action("FileLogicMode")->trigger(); // back in Design: delete is enabled
    form->Action("LogicAddInput")->trigger();
    // The input has the number before the count and its line has the count itself. With a count of
    // 18, the input is LogicInput17 and the replacement sheet's tab is TabSheet19.
    const int count = form->LogicCounter->Count();
    TestPrompter().ExpectMessage(mbYes);
    form->Action("SheetDelete")->trigger();
    ASSERT_EQ(form->PageControl1->PageCount(), 1);
    EXPECT_EQ(form->PageControl1->ActivePage()->Caption(), "Main");
    EXPECT_EQ(form->LogicCounter->Parent(), form->CurrentLogicPanel);
    EXPECT_EQ(form->PageControl1->ActivePage()->Name(), "TabSheet" + QString::number(count + 1));
    EXPECT_EQ(Named("LogicInput" + QString::number(count - 1)), nullptr);
}

TEST_F(Placement, RenameAsksWithTheSheetsNameAndCancelKeepsTheCaption) {
    TestPrompter().ExpectCancel(TQuestionKind::Input);
    form->Action("SheetRename")->trigger();
    // The question uses the component's name, TabSheet1, and not the caption "Main" that the
    // command changes.
    EXPECT_EQ(TestPrompter().LastQuestion().prompt, "Enter new description for TabSheet1");
    EXPECT_EQ(form->PageControl1->ActivePage()->Caption(), "Main");
    TestPrompter().ExpectInput("Pumps");
    form->Action("SheetRename")->trigger();
    EXPECT_EQ(form->PageControl1->ActivePage()->Caption(), "Pumps");
}

} // namespace
