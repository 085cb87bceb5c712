/*
 * Tests printing by letting the print-to-PDF printer write a file and reading the page count and
 * page size back from it. The fixture makes three sheets with the middle one active, so all pages,
 * the selection and a page range give different counts. Print queues the dialog's answer and then
 * triggers the command. Tests that need the PDF printer are skipped where a system printer is the
 * default.
 */
#include "DiagramClasses.h"
#include "PdfPages.h"
#include "SheetPrinter.h"
#include "TLogicElement.h"
#include "TLogicForm.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TTabSheet.h"
#include "TestPrompter.h"

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class PrintSheet : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here leaves form empty and keeps the test body from running, so the bodies can
        // use form without checking it.
        if (!QPrinterInfo::defaultPrinter().isNull())
            GTEST_SKIP() << "a system printer would print on paper";
        ASSERT_TRUE(dir.isValid());
        RegisterDiagramClasses();
        form = std::make_unique<TLogicForm>();
        form->show();
        // The print-to-PDF printer proposes the diagram's name with ".pdf".
        form->FileName = dir.filePath("sheets.txt");
        form->Action("SheetNew")->trigger();
        form->Action("SheetNew")->trigger();
        form->PageControl1->SetActivePageIndex(1);
        form->PageControl1Change();
    }
    void Print(TPrintRange range, int from = 0, int to = 0) {
        TestPrompter().ExpectPrint(range, from, to);
        form->Action("FilePrint")->trigger();
    }
    QString Pdf() const { return dir.filePath("sheets.pdf"); }

    QTemporaryDir dir;
    std::unique_ptr<TLogicForm> form;
};

TEST_F(PrintSheet, TheDialogOffersPagesAndSelectionOverEverySheet) {
    Print(prAllPages);
    const TQuestion& q = TestPrompter().LastQuestion();
    EXPECT_EQ(q.kind, TQuestionKind::Print);
    EXPECT_TRUE(q.print.offerPageRange);
    EXPECT_TRUE(q.print.offerSelection);
    // Pages are counted from 1, one for each sheet, and the dialog starts with the whole range of
    // 1 to 3 chosen.
    EXPECT_EQ(q.print.minPage, 1);
    EXPECT_EQ(q.print.fromPage, 1);
    EXPECT_EQ(q.print.maxPage, 3);
    EXPECT_EQ(q.print.toPage, 3);
    EXPECT_NE(q.printer, nullptr);
}

TEST_F(PrintSheet, EachChosenSheetGetsOneLandscapeLetterPage) {
    struct Case {
        TPrintRange range;
        int from, to;
        int pages;
    };
    // The range 3 to 9 goes past the last of the three sheets, so just sheet 3 is printed.
    const Case cases[] = {{prAllPages, 0, 0, 3}, {prSelection, 0, 0, 1}, {prPageNums, 2, 3, 2},
                          {prPageNums, 3, 9, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range << " " << c.from << "-" << c.to);
        // Without this, a print that wrote nothing could pass on the PDF left by the case before
        // it.
        QFile::remove(Pdf());
        Print(c.range, c.from, c.to);
        EXPECT_EQ(PdfPageCount(Pdf()), c.pages);
        // PDF sizes are in points, 72 to the inch: 11 x 72 = 792 across and 8.5 x 72 = 612 down.
        EXPECT_EQ(PdfMediaBox(Pdf()), "/MediaBox [0 0 792.000000 612.000000]"); // Letter, landscape
    }
}

TEST_F(PrintSheet, PrintingLeavesTheActiveSheetActiveAndReceivingNewElements) {
    TTabSheet* active = form->PageControl1->ActivePage();
    TPanel* panel = form->CurrentLogicPanel;
    Print(prAllPages);
    EXPECT_EQ(PdfPageCount(Pdf()), 3);
    EXPECT_EQ(form->PageControl1->ActivePage(), active);
    EXPECT_EQ(form->CurrentLogicPanel, panel);
    form->Action("LogicAddAnd")->trigger();
    // Three sheets of four components use numbers 1 to 12, so the gate is number 13. Its parent
    // shows which sheet received it.
    auto* gate = dynamic_cast<TLogicElement*>(form->PageControl1->FindComponent("LogicMultiAnd13"));
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->Parent(), panel);
}

TEST_F(PrintSheet, CancellingTheDialogPrintsNothing) {
    TestPrompter().ExpectCancel(TQuestionKind::Print);
    form->Action("FilePrint")->trigger();
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST(SheetPrinter, WithoutASystemPrinterThePdfPrinterIsLetterLandscapeAt300Dpi) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a system printer is installed";
    std::unique_ptr<QPrinter> printer = SheetPrinter::DefaultPrinter("x.pdf");
    EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer->outputFileName(), "x.pdf");
    EXPECT_EQ(printer->resolution(), 300);
    // At 300 dots per inch, 11 inches give 3300 and 8.5 inches give 2550.
    EXPECT_EQ(SheetPrinter::LandscapePageSize(*printer), QSize(3300, 2550));
}

} // namespace
