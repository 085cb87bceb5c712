/*
 * Checks the published properties of the family bases: their names, types, defaults and order, and
 * that an input source written through its TPropInfo really wires the input.
 */
#include "ElementSheet.h"
#include "PropertyListing.h"

#include <gtest/gtest.h>

namespace {

TEST(ElementProperties, EachFamilyPublishesTheSharedPropertiesThenItsInputs) {
    const QString shared = "Tag:Integer=0 Left:Integer Top:Integer Width:Integer Height:Integer "
                           "Cursor:TCursor=0 Hint:string HelpType:THelpType=1 "
                           "HelpKeyword:string HelpContext:THelpContext=0";
    // The whole string is compared, so the order counts as well. TLogicMultiOp adds no input
    // property of its own, and TLogicConnect takes a TComponent where the other families take a
    // TLogicLine.
    const std::pair<const TClassInfo*, QString> cases[] = {
        {&TLogicUnaryOp::StaticClass(), shared + " LogicInputSource:TLogicLine"},
        {&TLogicBinaryOp::StaticClass(),
         shared + " LogicInputSource1:TLogicLine LogicInputSource2:TLogicLine"},
        {&TLogicMultiOp::StaticClass(), shared},
        {&TLogicConnect::StaticClass(), shared + " LogicInputSource:TComponent"},
    };
    for (const auto& [info, listing] : cases)
        EXPECT_EQ(PropertyListing(*info), listing) << info->Name().toStdString();
}

TEST(ElementProperties, InputSourceWriterBindsThroughTheRegistry) {
    TElementSheet sheet;
    auto* source = sheet.Add<TTestBuffer>(50, 50);
    auto* target = sheet.Add<TTestAnd>(200, 50);
    TLogicLine* line = sheet.From(source);
    // Set before the binding, so input 2 can become True below just by taking over the value the
    // line already carries.
    source->SetLogicState(true);
    const TPropInfo* p = target->ClassInfo().FindProperty("LogicInputSource2");
    ASSERT_NE(p, nullptr);
    p->SetComp(target, line);
    EXPECT_EQ(p->GetComp(target), line);
    EXPECT_TRUE(target->Input(1).Effective());
    // A component that is not a line binds nothing.
    p->SetComp(target, sheet.panel);
    EXPECT_EQ(p->GetComp(target), nullptr);
    EXPECT_FALSE(target->Input(1).Effective());
}

} // namespace
