/*
 * Tests the resize dialog alone, then the whole command from the action to the new panel size. The
 * command offers the current size and a minimum taken from the sheet's contents, and after OK it
 * derives one side from the other in the proportion of the printer's landscape page. That
 * proportion depends on the printer, so the fixture skips its tests unless the PDF printer is in
 * use. Resize carries each of these tests: it hands the dialog to a function that plays the user,
 * then checks the error text if one is expected.
 */
#include "CommandRunner.h"
#include "DiagramClasses.h"
#include "DiagramFile.h"
#include "SheetExtent.h"
#include "TLogicElement.h"
#include "TLogicForm.h"
#include "TLogicLine.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TPolyPoint.h"
#include "TPolyPoints.h"
#include "TResizeDlg.h"
#include "TestPrompter.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// The landscape page of the print-to-PDF printer: Letter at 300 dpi.
constexpr QSize kPdfPage{3300, 2550};

bool OnlyThePdfPrinter() { return QPrinterInfo::defaultPrinter().isNull(); }

class ResizeSheet : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnlyThePdfPrinter()) GTEST_SKIP() << "a system printer sets its own page size";
        RegisterDiagramClasses();
        form = std::make_unique<TLogicForm>();
        form->show();
    }

    // Runs the command from its action; the user works the dialog with act, which returns after
    // closing it. An error the command then shows must be error.
    void Resize(const std::function<void(TResizeDlg&)>& act, const QString& error = {}) {
        // The function is stored now and runs later, inside the trigger below. The references it
        // captures stay valid because Resize does not return before that.
        TestPrompter().ExpectDialog([&](QDialog& dialog) {
            // A cast to a reference throws if the command opens some other dialog, so act does not
            // run on the wrong type.
            auto& resize = dynamic_cast<TResizeDlg&>(dialog);
            EXPECT_EQ(dialog.parentWidget(), form.get());
            resize.show();
            act(resize);
            return resize.result() == QDialog::Accepted;
        });
        // The error box appears within the same trigger, after the dialog has closed, so its
        // answer has to be queued beforehand too.
        if (!error.isEmpty()) TestPrompter().ExpectMessage(mbOK);
        form->Action("SheetResize")->trigger();
        if (!error.isEmpty()) {
            EXPECT_EQ(TestPrompter().LastQuestion().prompt, error);
        }
    }
    // Types into a size field as a user does: select everything, then type over it.
    static void Type(QLineEdit* field, const QString& text) {
        field->selectAll();
        // Typing an empty text sends no keys and would leave the selected text standing. The
        // Backspace clears the field first, which the cases with an empty size depend on.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QSize PanelSize() const { return {form->CurrentLogicPanel->Width(), form->CurrentLogicPanel->Height()}; }

    std::unique_ptr<TLogicForm> form;
};

TEST(ResizeDialog, LooksAsDesignedWithCancelForEnterAndEscape) {
    TResizeDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Resize Sheet");
    EXPECT_EQ(dialog.size(), QSize(214, 272));
    EXPECT_EQ(dialog.GroupBox1->title(), "Size of drawing sheet");
    EXPECT_EQ(dialog.GroupBox2->title(), "Minimum Extent Required");
    EXPECT_EQ(dialog.GroupBox3->title(), "Current/New Extent");
    for (QLabel* label : {dialog.Label2, dialog.Label4}) EXPECT_EQ(label->text(), "Width");
    for (QLabel* label : {dialog.Label3, dialog.Label5}) EXPECT_EQ(label->text(), "Height");
    EXPECT_EQ(dialog.btnShrink->text(), "Shrink to fit");
    EXPECT_EQ(dialog.OKBtn->text(), "OK");
    EXPECT_EQ(dialog.CancelBtn->text(), "Cancel");
    EXPECT_TRUE(dialog.CancelBtn->isDefault());
    for (QLineEdit* field : {dialog.minWidth, dialog.minHeight}) {
        EXPECT_FALSE(field->isEnabled());
        EXPECT_EQ(field->focusPolicy(), Qt::NoFocus);
    }
    // Tab order: OK, Cancel, then the width, the height and "Shrink to fit".
    QWidget* expected[] = {dialog.CancelBtn, dialog.tWidth, dialog.tHeight, dialog.btnShrink};
    QWidget* w = dialog.OKBtn;
    for (QWidget* next : expected) {
        // The focus chain is a ring of the dialog's widgets, including labels, group boxes and the
        // disabled minimum fields. The loop steps over those that Tab would not stop at.
        do w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || !w->isEnabled());
        EXPECT_EQ(w, next);
    }
    dialog.show();
    EXPECT_EQ(dialog.focusWidget(), dialog.tWidth);
    QTest::keyClick(dialog.tWidth, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ResizeDialog, SizeFieldsTakeDigitsBackspaceAndEnterOnly) {
    TResizeDlg dialog;
    dialog.show();
    for (QLineEdit* field : {dialog.tWidth, dialog.tHeight}) {
        field->clear();
        // Letters, the space, the minus sign, the point and the comma are dropped one by one, and
        // the digits around them stay in order: 1, 2, 3, 4.
        QTest::keyClicks(field, "1a2B3 -x.,4");
        EXPECT_EQ(field->text(), "1234");
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(field->text(), "123");
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); // Ctrl+V types a control character
        EXPECT_EQ(field->text(), "123");
    }
}

TEST_F(ResizeSheet, AnEmptySheetShrinksTo100ByThePagesProportion) {
    // A new sheet is used because the first one carries the title, and this case needs a sheet
    // with nothing on it.
    form->Action("SheetNew")->trigger();
    Resize([](TResizeDlg& dialog) {
        EXPECT_EQ(dialog.minWidth->text(), "100");
        EXPECT_EQ(dialog.minHeight->text(), "100");
        EXPECT_EQ(dialog.tWidth->text(), "2500");
        EXPECT_EQ(dialog.tHeight->text(), "1900");
        Click(dialog.btnShrink);
        EXPECT_EQ(dialog.tWidth->text(), "100");
        EXPECT_EQ(dialog.tHeight->text(), "100");
        Click(dialog.OKBtn);
    });
    // Both fields now differ from 2500 and 1900, so the width wins and the height of 100 in the
    // field is replaced: 100 x 2550 / 3300 is 77 in whole numbers.
    EXPECT_EQ(PanelSize(), QSize(100, 100 * kPdfPage.height() / kPdfPage.width()));
    EXPECT_EQ(PanelSize(), QSize(100, 77));
}

TEST_F(ResizeSheet, TheHeightAloneSetsTheWidthElseTheWidthAlwaysWins) {
    struct Case {
        const char* width;
        const char* height;
        QSize expected;
    };
    // Whole-number division drops the fraction, giving 1294 x 1000, 2458 x 1900 and, for the last
    // two, 1300 x 1004. So pressing OK with nothing changed still narrows the sheet from 2500 to
    // 2458.
    const Case cases[] = {
        {"2500", "1000", {1000 * 3300 / 2550, 1000}}, // only the height changed
        {"2500", "1900", {1900 * 3300 / 2550, 1900}}, // nothing changed
        {"1300", "1900", {1300, 1300 * 2550 / 3300}}, // only the width changed
        {"1300", "10", {1300, 1300 * 2550 / 3300}},   // both changed: the typed height is ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        // Which field counts as changed depends on the panel's size when the dialog opens, so
        // every case has to start from 2500 x 1900 again.
        form->CurrentLogicPanel->SetBounds(0, 0, 2500, 1900);
        Resize([&](TResizeDlg& dialog) {
            Type(dialog.tWidth, c.width);
            Type(dialog.tHeight, c.height);
            Click(dialog.OKBtn);
        });
        EXPECT_EQ(PanelSize(), c.expected);
    }
}

TEST_F(ResizeSheet, TheMinimumFollowsTheFurthestElementEdgeAndLineVertex) {
    form->Action("SheetNew")->trigger();
    form->Action("LogicAddConnSource")->trigger(); // an element without a line of its own
    auto* source = dynamic_cast<TLogicElement*>(form->PageControl1->FindComponent("LogicSource9"));
    ASSERT_NE(source, nullptr);
    // Puts the element's right edge at 1234. The expected minimums here fit one rule: divide by 50
    // in whole numbers, add 2, multiply by 50. So 1234 gives 24 + 2 = 26, and 1300.
    source->SetLeft(1234 - source->Width());
    EXPECT_EQ(SheetExtent::Minimum(form->CurrentLogicPanel, form->CurrentMultiPolyline).width(), 1300);

    form->Action("LogicAddLine")->trigger();
    // The new sheet took numbers 5 to 8 and the source 9. Since the source brings no line, this
    // one is number 10.
    auto* line = dynamic_cast<TLogicLine*>(form->PageControl1->FindComponent("LogicLine10"));
    ASSERT_NE(line, nullptr);
    // The vertex at 1250 now lies beyond the element's edge at 1234 and sets the width: 25 + 2 =
    // 27, times 50, is 1350. For the height, 1001 gives 20 + 2 = 22, and 1100.
    line->PolyPoints()->Point(1)->SetX(1250);
    line->PolyPoints()->Point(1)->SetY(1001);
    Resize([](TResizeDlg& dialog) {
        EXPECT_EQ(dialog.minWidth->text(), "1350");
        EXPECT_EQ(dialog.minHeight->text(), "1100");
        Click(dialog.CancelBtn);
    });
    EXPECT_EQ(PanelSize(), QSize(2500, 1900));
}

TEST_F(ResizeSheet, EnterClosesWithCancelAndTheSheetKeepsItsSize) {
    Resize([](TResizeDlg& dialog) {
        Type(dialog.tWidth, "700");
        // Cancel is the default button, so Return in a size field presses it and the typed 700 is
        // dropped.
        QTest::keyClick(dialog.tWidth, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    });
    EXPECT_EQ(PanelSize(), QSize(2500, 1900));
}

TEST_F(ResizeSheet, BadNumbersAndOverflowingProductsShowTheirErrorAndChangeNothing) {
    struct Case {
        const char* width;
        const char* height;
        const char* message;
    };
    // The largest signed 32-bit number is 2147483647. 999999 x 2550 is 2549997450 and 999999 x
    // 3300 is 3299996700, so both products exceed it. In the last case the width is unchanged,
    // which makes the height the side to multiply.
    const Case cases[] = {
        {"", "1900", "'' is not a valid integer value"},
        {"2500", "", "'' is not a valid integer value"},
        {"99999999999", "1900", "'99999999999' is not a valid integer value"},
        {"999999", "1900", "Integer overflow"},  // 999999 x 2550 needs more than 32 bits
        {"2500", "999999", "Integer overflow"},  // 999999 x 3300 too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Resize(
            [&](TResizeDlg& dialog) {
                Type(dialog.tWidth, c.width);
                Type(dialog.tHeight, c.height);
                Click(dialog.OKBtn);
            },
            c.message);
        // An error leaves the panel as it was, which is also why the next case needs no reset.
        EXPECT_EQ(PanelSize(), QSize(2500, 1900));
    }
}

TEST_F(ResizeSheet, TheNewSizeIsSavedWithTheDiagram) {
    Resize([](TResizeDlg& dialog) {
        Type(dialog.tWidth, "1650");
        Click(dialog.OKBtn);
    });
    // 1650 is half the page width of 3300, so the height is exactly half of 2550, with nothing
    // lost in the division.
    ASSERT_EQ(PanelSize(), QSize(1650, 1275));
    QTemporaryDir dir;
    const QString path = dir.filePath("resized.txt");
    DiagramFile::Write(form->PageControl1, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Removing carriage returns lets the comparison below use plain line feeds whichever line
    // ending the file was written with.
    const QString text = QString::fromUtf8(file.readAll()).remove(QChar(13));
    EXPECT_TRUE(text.contains("object LogicPanel3: TPanel\n        Left = 0\n        Top = 0\n"
                              "        Width = 1650\n        Height = 1275\n"))
        << text.toStdString();
}

} // namespace
