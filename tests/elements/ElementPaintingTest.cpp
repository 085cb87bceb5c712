#include "ElementSheet.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ElementPainting, AChangeThroughAChainPaintsEachElementOnceLater) {
    TElementSheet sheet;
    std::vector<TTestBuffer*> chain;
    for (int i = 0; i < 20; ++i) {
        chain.push_back(sheet.Add<TTestBuffer>(10 + 70 * (i % 5), 10 + 60 * (i / 5)));
        if (i > 0) sheet.Wire(chain[size_t(i - 1)], chain.back());
    }
    QCoreApplication::processEvents();
    for (TTestBuffer* e : chain)
        e->paints = 0;

    chain.front()->SetLogicState(true);
    chain.front()->SetLogicState(false);
    chain.front()->SetLogicState(true);
    for (TTestBuffer* e : chain)
        EXPECT_EQ(e->paints, 0); // nothing is painted at once

    QCoreApplication::processEvents();
    for (TTestBuffer* e : chain)
        EXPECT_EQ(e->paints, 1) << e->Name().toStdString();
    EXPECT_TRUE(chain.back()->LogicState());
}

} // namespace
