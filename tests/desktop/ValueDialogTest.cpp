/*
 * Checks the layout and the editing rules of the dialogs that ask for one value: an input line, an
 * editable list and a memo. Their sizes are mostly in dialog units, which depend on the average
 * character size of the font; the first two tests pin that conversion, and ExpectFrame relies on
 * it to check the layout the three dialogs share. The dialogs are not run modally: a test builds
 * one, sends keys and clicks to its controls and reads Text() or result().
 */
#include "AverageCharSize.h"
#include "TInputQueryDialog.h"
#include "TListSelectDialog.h"
#include "TMemoEditDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, AreRoundedToTheNearestPixel) {
    struct TUnitCase {
        int units;
        QSize charSize;
        int horz;
        int vert;
    };
    // A horizontal unit is a quarter of the character width and a vertical one an eighth of its
    // height, with halves rounded up: 164 * 6 / 4 = 246, and 164 * 13 / 8 = 266.5 gives 267.
    const TUnitCase cases[] = {
        {164, {6, 13}, 246, 267}, {38, {5, 13}, 48, 62}, {50, {7, 15}, 88, 94},
        {14, {7, 13}, 25, 23},    {8, {5, 13}, 10, 13},  {0, {6, 13}, 0, 0},
    };
    for (const TUnitCase& c : cases) {
        EXPECT_EQ(HorzDialogUnits(c.units, c.charSize), c.horz) << c.units;
        EXPECT_EQ(VertDialogUnits(c.units, c.charSize), c.vert) << c.units;
    }
}

TEST(DialogUnits, AverageCharSizeMeasuresTheLetters) {
    QFont font("Liberation Sans");
    font.setPixelSize(20);
    const QSize size = AverageCharSize(font);
    const QFontMetrics metrics(font);
    // The width is the advance of the 52 letters set as one string, divided by 52 as integers, so
    // a fraction of a pixel is cut off.
    EXPECT_EQ(size.width(),
              metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") /
                  52);
    EXPECT_EQ(size.height(), metrics.height());
    font.setPixelSize(40);
    EXPECT_GT(AverageCharSize(font).width(), size.width());
}

// The frame every value dialog shares: prompt, value control and buttons in dialog units.
void ExpectFrame(const TValueDialog& dialog, QWidget* value, int clientWidth) {
    const int left = dialog.HorzUnits(8);
    EXPECT_EQ(dialog.PromptLabel()->pos(), QPoint(left, dialog.VertUnits(8)));
    EXPECT_LE(dialog.PromptLabel()->width(), dialog.HorzUnits(164));
    EXPECT_EQ(value->x(), left);
    // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first row below it.
    // The gap of 5, like the 15 and 13 further down, is in pixels and does not grow with the font.
    EXPECT_EQ(value->y(), dialog.PromptLabel()->geometry().bottom() + 1 + 5);

    const int buttonTop = value->geometry().bottom() + 1 + 15;
    const QSize buttonSize(dialog.HorzUnits(50), dialog.VertUnits(14));
    EXPECT_EQ(dialog.OkButton()->geometry(),
              QRect(QPoint(dialog.HorzUnits(38), buttonTop), buttonSize));
    // In units, 38 + 50 + 4 + 50 + 38 = 180: the two buttons are centred in a dialog of the usual
    // width. They keep these places when a large memo makes the dialog wider.
    EXPECT_EQ(dialog.CancelButton()->geometry(),
              QRect(QPoint(dialog.HorzUnits(92), buttonTop), buttonSize));
    EXPECT_EQ(dialog.OkButton()->text(), "OK");
    EXPECT_EQ(dialog.CancelButton()->text(), "Cancel");
    EXPECT_TRUE(dialog.OkButton()->isDefault());

    EXPECT_EQ(dialog.size(),
              QSize(clientWidth, dialog.CancelButton()->geometry().bottom() + 1 + 13));
    // Equal limits mean that the user can't resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

TEST(InputQueryDialog, OpensOnTheValueFullySelected) {
    TInputQueryDialog dialog("Width Editor", "Enter new width for LogicMemo7", "120");
    EXPECT_EQ(dialog.windowTitle(), "Width Editor");
    EXPECT_EQ(dialog.PromptLabel()->text(), "Enter new width for LogicMemo7");
    EXPECT_EQ(dialog.Edit()->width(), dialog.HorzUnits(164));
    // The client width of 180 units is the control's 164 and a margin of 8 on both sides.
    ExpectFrame(dialog, dialog.Edit(), dialog.HorzUnits(180));
    // Eight units are exactly two average characters, so no rounding is involved.
    EXPECT_EQ(dialog.HorzUnits(8), AverageCharSize(dialog.font()).width() * 2);

    EXPECT_EQ(dialog.Edit()->selectedText(), "120");
    // Typing replaces the selected 120; appended, it would read 120-20.
    QTest::keyClicks(dialog.Edit(), "-20");
    EXPECT_EQ(dialog.Text(), "-20");
}

TEST(InputQueryDialog, AcceptsAtMost255Characters) {
    TInputQueryDialog dialog("Hint Editor", "Enter new hint for LogicAnd5", "");
    QTest::keyClicks(dialog.Edit(), QString(300, 'x'));
    EXPECT_EQ(dialog.Text().size(), 255);
}

TEST(InputQueryDialog, EscapeCancels) {
    TInputQueryDialog dialog("Hint Editor", "Enter new hint for LogicAnd5", "old");
    // A new QDialog already has the result Rejected, so it is accepted first; otherwise the check
    // after Escape would pass without any effect of the key.
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(ListSelectDialog, SelectsTheCurrentEntryOrNothing) {
    const QStringList items{"LogicSource3", "LogicSource9", "LogicSource12"};
    TListSelectDialog inList("Select Source", "Choose a source", items, "LogicSource9");
    EXPECT_EQ(inList.Combo()->count(), 3);
    EXPECT_EQ(inList.Combo()->itemText(2), "LogicSource12");
    EXPECT_EQ(inList.Combo()->currentIndex(), 1);
    EXPECT_EQ(inList.Text(), "LogicSource9");
    EXPECT_TRUE(inList.Combo()->isEditable());
    EXPECT_EQ(inList.Combo()->width(), inList.HorzUnits(164));
    ExpectFrame(inList, inList.Combo(), inList.HorzUnits(180));

    // A current value missing from the list selects nothing, not the first entry, and OK still
    // accepts.
    TListSelectDialog notInList("Select Source", "Choose a source", items, "LogicSource4");
    EXPECT_EQ(notInList.Combo()->currentIndex(), -1);
    notInList.OkButton()->click();
    EXPECT_EQ(notInList.result(), QDialog::Accepted);
    EXPECT_EQ(notInList.Text(), "");
}

TEST(ListSelectDialog, ReturnsTypedText) {
    TListSelectDialog dialog("Select Source", "Choose a source", {"LogicSource3"}, "");
    QTest::keyClicks(dialog.Combo()->lineEdit(), "Nowhere");
    EXPECT_EQ(dialog.Text(), "Nowhere");
    // Typed text is returned but not added to the list.
    EXPECT_EQ(dialog.Combo()->count(), 1);
}

TEST(MemoEditDialog, IsSizedAfterTheDescribedControl) {
    struct TSizeCase {
        QSize control;
        QSize memo;
    };
    // The memo is 30 wider and 60 higher than the control, but at most 100 high: 100x30 gives
    // 130x90, while 100x80 would give 140 and stops at 100.
    const TSizeCase cases[] = {
        {{100, 30}, {130, 90}},
        {{100, 40}, {130, 100}},
        {{100, 80}, {130, 100}},
        {{400, 20}, {430, 80}},
    };
    for (const TSizeCase& c : cases) {
        TMemoEditDialog dialog(c.control, "LogicMemo7", "Enter description:", "Pump A");
        EXPECT_EQ(dialog.Memo()->size(), c.memo) << c.control.width() << "x" << c.control.height();
        // The dialog is as wide as the buttons' frame of 180 units or the memo with its two
        // margins, whichever is larger.
        ExpectFrame(dialog, dialog.Memo(),
                    std::max(dialog.HorzUnits(180), 2 * dialog.HorzUnits(8) + c.memo.width()));
    }
}

TEST(MemoEditDialog, SelectsOnlyThePlaceholderTexts) {
    struct TSelectCase {
        QString text;
        QString selected;
    };
    // The whole text must equal a placeholder. The last row only begins with one and stays
    // unselected, so typing can't wipe out a real description.
    const TSelectCase cases[] = {
        {"Logic description", "Logic description"},
        {"Edit description...", "Edit description..."},
        {"Logic description of pump A", ""},
    };
    for (const TSelectCase& c : cases) {
        TMemoEditDialog dialog({100, 40}, "LogicMemo7", "Enter description:", c.text);
        EXPECT_EQ(dialog.Memo()->textCursor().selectedText(), c.selected) << c.text.toStdString();
    }
}

TEST(MemoEditDialog, TypingReplacesThePlaceholderAndEnterStartsANewLine) {
    TMemoEditDialog dialog({100, 40}, "LogicMemo7", "Enter description:", "Logic description");
    QTest::keyClicks(dialog.Memo(), "Pump A");
    // Return has to reach the memo as a line break and not press the default OK button, which the
    // result check below confirms.
    QTest::keyClick(dialog.Memo(), Qt::Key_Return);
    QTest::keyClicks(dialog.Memo(), "trips");
    EXPECT_EQ(dialog.Text(), "Pump A\ntrips");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Memo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(dialog.Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

} // namespace
