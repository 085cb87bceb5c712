// Character and paragraph formatting, the toolbar following the caret, the ruler.
#include "MainFormFixture.h"

#include "TParaAttributes.h"
#include "TRichTextFile.h"
#include "TRuler.h"
#include "TRulerMarker.h"
#include "TTextAttributes.h"
#include "TestPrompter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace {

// Returns null when the action has no widget on the toolbar; ClickButton checks for that.
QWidget* ButtonOf(TMainForm& form, QAction* action) {
    return form.StandardToolBar->widgetForAction(action);
}

// Uses the mouse instead of triggering the action, so the button itself is tested too. A failed
// assertion leaves only this helper, and the calling test runs on.
void ClickButton(TMainForm& form, QAction* action) {
    QWidget* button = ButtonOf(form, action);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Reads through a cursor of its own, so the editor's caret and selection stay put. Selecting from
// position to position + 1 makes charFormat report that one character: 0 means the first letter.
// The character must exist.
QTextCharFormat FormatAt(TMainForm& form, int position) {
    QTextCursor cursor(form.Editor->document());
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    return cursor.charFormat();
}

TEST_F(MainFormTest, BoldWithoutSelectionChangesOnlyTheTextTypedNext) {
    Type("ab");
    // With nothing selected the button only sets the format for coming input: letters 0 and 1 stay
    // normal, and the c typed at 2 is bold.
    ClickButton(*form, form->BoldButton);
    EXPECT_TRUE(form->BoldButton->isChecked());
    EXPECT_EQ(FormatAt(*form, 0).fontWeight(), QFont::Normal);
    EXPECT_EQ(FormatAt(*form, 1).fontWeight(), QFont::Normal);
    Type("c");
    EXPECT_EQ(FormatAt(*form, 2).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(*form, 0).fontWeight(), QFont::Normal);
}

TEST_F(MainFormTest, BoldWithSelectionChangesTheSelection) {
    Type("abc");
    // The caret stands behind c, so two steps left select b and c, positions 1 and 2. Letter 0
    // lies outside and must stay normal.
    QTest::keyClick(form->Editor, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(form->Editor, Qt::Key_Left, Qt::ShiftModifier);
    ClickButton(*form, form->BoldButton);
    EXPECT_EQ(FormatAt(*form, 0).fontWeight(), QFont::Normal);
    EXPECT_EQ(FormatAt(*form, 1).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(*form, 2).fontWeight(), QFont::Bold);
    // Pressed again, the selection is plain again.
    form->BoldButton->trigger();
    EXPECT_EQ(FormatAt(*form, 1).fontWeight(), QFont::Normal);
}

TEST_F(MainFormTest, ItalicAndUnderlineFollowTheirButtons) {
    Type("ab");
    // Selects both letters, so each attribute may be checked on either of them.
    QTest::keyClick(form->Editor, Qt::Key_Home, Qt::ShiftModifier);
    form->ItalicButton->trigger();
    form->UnderlineButton->trigger();
    EXPECT_TRUE(FormatAt(*form, 0).fontItalic());
    EXPECT_TRUE(FormatAt(*form, 1).fontUnderline());
}

TEST_F(MainFormTest, ToolbarFollowsTheCaretIntoBoldCentredBulletedText) {
    form->OpenDocument(WriteFile("styled.rtf", kBoldCentredBullet));
    // Saved before the caret moves and compared afterwards, to show that updating the toolbar does
    // not write formatting back into the document.
    const QByteArray before = TRichTextFile::SaveBytes(*form->Editor->document());
    EXPECT_FALSE(form->BoldButton->isChecked());
    EXPECT_TRUE(form->LeftAlign->isChecked());
    EXPECT_FALSE(form->BulletsButton->isChecked());

    QTest::keyClick(form->Editor, Qt::Key_Down);
    // Down reaches the start of the second paragraph, and one step right puts the caret behind its
    // B, inside the bold text.
    QTest::keyClick(form->Editor, Qt::Key_Right);
    EXPECT_TRUE(form->BoldButton->isChecked());
    EXPECT_TRUE(form->CenterAlign->isChecked());
    EXPECT_FALSE(form->LeftAlign->isChecked());
    EXPECT_TRUE(form->BulletsButton->isChecked());
    // RTF gives font sizes in half points, so the sample's \fs24 shows as 12.
    EXPECT_EQ(form->FontSize->text(), "12");
    EXPECT_EQ(form->FontName->currentText(), "Liberation Sans");
    EXPECT_FALSE(form->Editor->document()->isModified());
    EXPECT_EQ(TRichTextFile::SaveBytes(*form->Editor->document()), before);

    QTest::keyClick(form->Editor, Qt::Key_Up);
    EXPECT_FALSE(form->BoldButton->isChecked());
    EXPECT_TRUE(form->LeftAlign->isChecked());
    EXPECT_FALSE(form->BulletsButton->isChecked());
}

TEST_F(MainFormTest, AlignmentButtonsSetTheParagraphsAlignment) {
    // The line break leaves the caret in the second paragraph, and the first serves as the
    // untouched one to compare with.
    Type("one\ntwo");
    struct TCase {
        QAction* button;
        Qt::Alignment alignment;
    };
    // Left comes last so that it has to undo Right. Tried first, it would only confirm the
    // alignment the paragraph already had.
    for (const TCase& c :
         {TCase{form->CenterAlign, Qt::AlignHCenter}, TCase{form->RightAlign, Qt::AlignRight},
          TCase{form->LeftAlign, Qt::AlignLeft}}) {
        ClickButton(*form, c.button);
        EXPECT_EQ(form->Paragraph().Alignment(), c.alignment);
        EXPECT_EQ(form->Editor->document()->firstBlock().blockFormat().alignment() &
                      Qt::AlignHorizontal_Mask,
                  Qt::AlignLeft)
            << "only the caret's paragraph changes";
        EXPECT_TRUE(c.button->isChecked());
    }
}

TEST_F(MainFormTest, BulletsButtonTurnsBulletsOnAndOff) {
    Type("item");
    ClickButton(*form, form->BulletsButton);
    // Qt draws a bullet for a block that belongs to a list, so the document is checked as well as
    // the Paragraph() view of it.
    EXPECT_NE(form->Editor->textCursor().block().textList(), nullptr);
    EXPECT_TRUE(form->Paragraph().Bullets());
    ClickButton(*form, form->BulletsButton);
    EXPECT_EQ(form->Editor->textCursor().block().textList(), nullptr);
    EXPECT_FALSE(form->BulletsButton->isChecked());
}

TEST_F(MainFormTest, FontSizeFieldAndUpDownSetTheSize) {
    Type("ab");
    QTest::keyClick(form->Editor, Qt::Key_Home, Qt::ShiftModifier);
    // Lets the first digit replace the old size instead of adding to it. The keys arrive singly,
    // so the field holds 2 before it holds 20.
    form->FontSize->selectAll();
    QTest::keyClicks(form->FontSize, "20");
    EXPECT_EQ(FormatAt(*form, 0).fontPointSize(), 20);
    QTest::mouseClick(form->UpDown1Up, Qt::LeftButton);
    EXPECT_EQ(form->FontSize->text(), "21");
    EXPECT_EQ(FormatAt(*form, 1).fontPointSize(), 21);
    // Two steps down from 21 give 19. The editor's selection still covers both letters while the
    // keys go to the field.
    QTest::keyClick(form->FontSize, Qt::Key_Down);
    QTest::keyClick(form->FontSize, Qt::Key_Down);
    EXPECT_EQ(FormatAt(*form, 1).fontPointSize(), 19);
    // At 100 a further step up must leave the value alone.
    form->FontSize->setText("100");
    form->UpDown1Click(1);
    EXPECT_EQ(form->FontSize->text(), "100") << "no wrap-around";
}

TEST_F(MainFormTest, FontNameFromTheListSetsTheFont) {
    const int index = form->FontName->findText("Liberation Serif");
    ASSERT_GE(index, 0) << "fonts-liberation is installed";
    Type("ab");
    QTest::keyClick(form->Editor, Qt::Key_Home, Qt::ShiftModifier);
    form->FontName->setCurrentIndex(index);
    // Calling the handler directly makes the result independent of which signals the combo box
    // sends for a change made in code.
    form->FontNameChange(index);
    // The families come as a list, and value(0) gives an empty string instead of failing if there
    // are none.
    EXPECT_EQ(FormatAt(*form, 0).fontFamilies().toStringList().value(0), "Liberation Serif");
    EXPECT_EQ(form->ActiveTextAttributes().Name(), "Liberation Serif");
}

TEST_F(MainFormTest, InvalidInputShowsTheSystemsMessagesAndChangesNothing) {
    Type("ab");
    QTest::keyClick(form->Editor, Qt::Key_Home, Qt::ShiftModifier);
    const qreal size = form->ActiveTextAttributes().Size();

    TestPrompter().ExpectMessage(mbOK);
    form->FontSize->selectAll();
    // Emptying the field is itself a change, so the message appears at this key without Return,
    // and its answer must be queued beforehand.
    QTest::keyClick(form->FontSize, Qt::Key_Delete);
    EXPECT_EQ(LastPrompt(), "'' is not a valid integer value");
    EXPECT_EQ(TestPrompter().LastQuestion().type, mtError);
    EXPECT_EQ(form->ActiveTextAttributes().Size(), size);

    const QString name = form->ActiveTextAttributes().Name();
    TestPrompter().ExpectMessage(mbOK);
    form->FontName->lineEdit()->selectAll();
    QTest::keyClicks(form->FontName->lineEdit(), "No Such Font Here");
    // The name matches no entry, so its index is -1, the number the message quotes.
    QTest::keyClick(form->FontName->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(LastPrompt(), "List index out of bounds (-1)");
    EXPECT_EQ(form->ActiveTextAttributes().Name(), name);
    // One message for each bad input: typing the font name letter by letter brought up none of its
    // own.
    EXPECT_EQ(TestPrompter().Questions().size(), 2u);
}

TEST_F(MainFormTest, FontDialogAppliesItsChoice) {
    Type("ab");
    QTest::keyClick(form->Editor, Qt::Key_Home, Qt::ShiftModifier);
    QFont chosen("Liberation Mono", 15);
    chosen.setItalic(true);
    TestPrompter().ExpectFont(chosen);
    form->EditFontCmd->trigger();
    EXPECT_EQ(FormatAt(*form, 0).fontPointSize(), 15);
    EXPECT_TRUE(FormatAt(*form, 1).fontItalic());
    // The toolbar must show the new font at once, without a move of the caret.
    EXPECT_EQ(form->FontSize->text(), "15");
    EXPECT_TRUE(form->ItalicButton->isChecked());
}

// ---- Ruler ----

struct TIndentCase {
    // Indents are in points. The left indent counts from the first line's indent, not from the
    // margin: 36 and -18 put the other lines at 18.
    int firstIndent, leftIndent, rightIndent;
    int firstLeft, leftLeft, rightLeft; // marker positions on a ruler 640 wide
};

TEST_F(MainFormTest, MarkersStandWhereTheIndentsAre) {
    // The right marker is placed from the ruler's right edge, so its expected positions hold only
    // for this width.
    ASSERT_EQ(form->Ruler->width(), 640);
    // A point is 4/3 of a pixel. The left-hand markers stand at 2 plus the indent: 36 gives 48 + 2
    // = 50, 10 gives 13.33, cut to 13, + 2 = 15, and 10 + 20 gives 40 + 2 = 42. The right one
    // stands at 640 - 6 - (indent + 6) * 4/3: 626 for 0, 578 for 36.
    for (const TIndentCase& c :
         {TIndentCase{0, 0, 0, 2, 2, 626}, TIndentCase{36, 0, 0, 50, 50, 626},
          TIndentCase{36, -18, 0, 50, 26, 626}, TIndentCase{10, 20, 36, 15, 42, 578}}) {
        TParaAttributes paragraph = form->Paragraph();
        paragraph.SetFirstIndent(c.firstIndent);
        paragraph.SetLeftIndent(c.leftIndent);
        paragraph.SetRightIndent(c.rightIndent);
        form->SelectionChange();
        EXPECT_EQ(form->Ruler->FirstInd->x(), c.firstLeft) << c.firstIndent;
        EXPECT_EQ(form->Ruler->LeftInd->x(), c.leftLeft) << c.leftIndent;
        EXPECT_EQ(form->Ruler->RightInd->x(), c.rightLeft) << c.rightIndent;
    }
}

TEST_F(MainFormTest, DroppingTheFirstIndentMarkerAtFiftySetsThirtySixPoints) {
    Type("indented");
    // Confirms first that 36 points belong to position 50, then goes back to 0 so that the drag
    // starts from 2.
    form->Paragraph().SetFirstIndent(36);
    form->SelectionChange();
    ASSERT_EQ(form->Ruler->FirstInd->x(), 50);
    form->Paragraph().SetFirstIndent(0);
    form->SelectionChange();
    TRulerMarker* marker = form->Ruler->FirstInd;
    ASSERT_EQ(marker->x(), 2);

    // Pressed in its middle, dragged 48 pixels right, released.
    QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(5, 4));
    EXPECT_TRUE(form->DraggingMarker);
    EXPECT_EQ(form->DragOffset, 5);
    // Mouse positions are relative to the marker: 53 less the grab offset of 5 is a move of 48,
    // from 2 to 50.
    QTest::mouseMove(marker, QPoint(53, 4));
    EXPECT_EQ(marker->x(), 50);
    // The marker has moved along with the pointer, so the same spot on the screen is 5 in its
    // coordinates again.
    QTest::mouseRelease(marker, Qt::LeftButton, {}, QPoint(5, 4));
    EXPECT_FALSE(form->DraggingMarker);
    // The 48 pixels are 36 points. As the left indent counts from the first line, it has to become
    // -36 for the sum checked below to stay 0.
    EXPECT_EQ(form->Paragraph().FirstIndent(), 36);
    EXPECT_EQ(marker->x(), 50);
    // The other lines stay under the left marker, which did not move.
    EXPECT_EQ(form->Paragraph().FirstIndent() + form->Paragraph().LeftIndent(), 0);
    EXPECT_TRUE(form->Editor->document()->isModified());

    // And back: dropped at 2 it is 0 again.
    QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(5, 4));
    // From 50, a position of -43 less the offset of 5 is a move of -48, back to 2.
    QTest::mouseMove(marker, QPoint(-43, 4));
    QTest::mouseRelease(marker, Qt::LeftButton, {}, QPoint(5, 4));
    EXPECT_EQ(form->Paragraph().FirstIndent(), 0);
    EXPECT_EQ(marker->x(), 2);
}

TEST_F(MainFormTest, LeftAndRightMarkersFollowTheirFormulas) {
    Type("indented");
    // No mouse press comes before these handlers to set the offset, so the test supplies the value
    // that a press at 5 would leave.
    form->DragOffset = 5;
    form->Ruler->LeftInd->move(50, form->Ruler->LeftInd->y());
    form->LeftIndMouseUp();
    // The first indent is 0, so the left indent is the whole distance: (50 - 2) * 3/4 = 36.
    EXPECT_EQ(form->Paragraph().LeftIndent(), 36);
    EXPECT_EQ(form->Ruler->LeftInd->x(), 50);

    form->Ruler->RightInd->move(578, form->Ruler->RightInd->y());
    form->RightIndMouseUp();
    // trunc((640 - 578 + 5 - 2) / (4/3)) - 12 = 36
    EXPECT_EQ(form->Paragraph().RightIndent(), 36);
    // The quotient 48.75 is cut to 48 before 12 is taken off. The resulting 36 points place the
    // marker at 578 again, so it does not jump on release.
    EXPECT_EQ(form->Ruler->RightInd->x(), 578);
}

TEST_F(MainFormTest, RightMarkerFollowsTheWindowsWidth) {
    form->Paragraph().SetRightIndent(36);
    form->SelectionChange();
    // The 56 is (36 + 6) * 4/3, and the marker must keep this distance from the right edge at any
    // width.
    ASSERT_EQ(form->Ruler->RightInd->x(), 640 - 6 - 56);
    form->resize(800, 400);
    // Lets pending events run, so the ruler has its new width before it is measured.
    QTest::qWait(0);
    ASSERT_EQ(form->Ruler->width(), 800);
    EXPECT_EQ(form->Ruler->RightInd->x(), 800 - 6 - 56);
    EXPECT_EQ(form->Ruler->RulerLineWidth(), 800 - 2 * TRuler::kRulerLineLeft);
}

TEST_F(MainFormTest, RulerShowsATickAtEveryTabStop) {
    EXPECT_EQ(form->Ruler->Caption(), QString("\t|").repeated(100));
    // Each tick is two characters, a tab and a bar, so 100 of them make 200.
    EXPECT_EQ(form->Ruler->Caption().size(), 200);
    EXPECT_EQ(form->Ruler->RulerLineWidth(), 640 - 2 * TRuler::kRulerLineLeft);
}

TEST_F(MainFormTest, IndentsAreSavedInPoints) {
    Type("indented");
    form->Paragraph().SetFirstIndent(36);
    const QString path = PathOf("indent.rtf");
    TestPrompter().ExpectSaveFile(path);
    // The document has no name yet, so Save asks for one just as Save As does.
    form->FileSave();
    // RTF measures in twips, 20 to a point, and \li is the indent of the lines after the first.
    // With a left indent of 0 they stand at 36 points too, and 36 * 20 = 720.
    EXPECT_TRUE(ReadFile(path).contains("\\li720")) << ReadFile(path).toStdString();
    form->OpenDocument(path);
    // Reading the file back must split the indent the same way and return 36 points.
    EXPECT_EQ(form->Paragraph().FirstIndent(), 36);
}

} // namespace
