/*
 * Checks that a state change reaches the far end of a chain at once, while painting waits for the
 * event loop and happens once however many changes came before it. The first test counts the
 * paints of twenty wired buffers. The second clicks an input that feeds six buffers, with the
 * sheet shown or hidden, and also reads the pixels of the last line. Both flush the paints of the
 * new sheet with processEvents() and set the counters to zero before the part they measure.
 */
#include "Colors.h"
#include "ElementSheet.h"
#include "TLogicInput.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ElementPainting, AChangeThroughAChainPaintsEachElementOnceLater) {
    TElementSheet sheet;
    std::vector<TTestBuffer*> chain;
    for (int i = 0; i < 20; ++i) {
        // Rows of five: i = 7 gives column 2 and row 1, so the element lands at (150, 70). The
        // whole chain fits in the 400 by 300 scroll box.
        chain.push_back(sheet.Add<TTestBuffer>(10 + 70 * (i % 5), 10 + 60 * (i / 5)));
        if (i > 0) sheet.Wire(chain[size_t(i - 1)], chain.back());
    }
    QCoreApplication::processEvents();
    for (TTestBuffer* e : chain)
        e->paints = 0;

    // Three changes end in True, which differs from the starting state, so the check of the last
    // element also shows that the value came through.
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

// The colours of the pixels of a line's middle third, as the host paints it.
QList<QRgb> LinePixels(TgcMultiPolyline* host, QPoint from, QPoint to) {
    const QImage image = host->grab().toImage();
    QList<QRgb> seen;
    // For a line from x = 100 to x = 140 this reads columns 113 to 126, clear of both ends. One
    // pixel above and below is read too; white background is dropped, and a line in one plain
    // colour gives a list of one entry.
    for (int x = from.x() + (to.x() - from.x()) / 3; x < to.x() - (to.x() - from.x()) / 3; ++x)
        for (int y = from.y() - 1; y <= from.y() + 1; ++y)
            if (const QRgb rgb = image.pixel(x, y) & 0xFFFFFF;
                rgb != 0xFFFFFF && !seen.contains(rgb))
                seen << rgb;
    return seen;
}

// Clicked while its sheet is shown or while it is hidden, a chain shows its last state once it is
// painted: each element once per paint, the lines in their colours, and after that paint the
// next click asks for a paint again.
TEST(ElementPainting, AChainShowsItsLastStateWhetherItChangedShownOrHidden) {
    for (const bool hidden : {false, true}) {
        TElementSheet sheet;
        auto* input = sheet.Add<TLogicInput>(10, 10);
        std::vector<TTestBuffer*> chain;
        TLogicElement* previous = input;
        for (int i = 0; i < 6; ++i) {
            chain.push_back(sheet.Add<TTestBuffer>(80 + 100 * (i % 3), 60 + 80 * (i / 3)));
            sheet.Wire(previous, chain.back());
            previous = chain.back();
        }
        TLogicLine* end = sheet.From(previous);
        const QPoint from = previous->OutputPoint(), to = from + QPoint(40, 0);
        input->SetLogicMode(lmRun);
        QCoreApplication::processEvents();
        if (hidden) sheet.box->QWidget::hide();
        for (TTestBuffer* e : chain)
            e->paints = 0;

        // An odd number of clicks leaves the input True, the even fourth one further down makes it
        // False again.
        for (int click = 0; click < 3; ++click)
            QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_TRUE(end->LogicState()) << hidden;
        if (hidden) sheet.box->QWidget::show();
        QCoreApplication::processEvents();
        EXPECT_EQ(LinePixels(sheet.host, from, to),
                  QList<QRgb>{ColorToQColor(clLime).rgb() & 0xFFFFFF})
            << hidden;
        for (TTestBuffer* e : chain) {
            EXPECT_EQ(e->paints, 1) << hidden;
            EXPECT_EQ(e->BodyColor(), clLime) << hidden;
        }

        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(10, 10));
        QCoreApplication::processEvents();
        EXPECT_EQ(LinePixels(sheet.host, from, to),
                  QList<QRgb>{ColorToQColor(clRed).rgb() & 0xFFFFFF})
            << hidden;
        for (TTestBuffer* e : chain) {
            // The counter was not reset after the first check, so 2 means one more paint for the
            // last click.
            EXPECT_EQ(e->paints, 2) << hidden;
            EXPECT_EQ(e->BodyColor(), clRed) << hidden;
            EXPECT_EQ(e->OutputColor(), clRed) << hidden;
        }
        EXPECT_EQ(end->Color(), clRed) << hidden;
    }
}

} // namespace
