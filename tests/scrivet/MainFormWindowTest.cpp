// The window's commands, menus, status bar and the enabled state of the edit commands.
#include "MainFormFixture.h"

#include "TestPrompter.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace {

// Checks a text editor's main window from outside, by finding its actions, triggering them or
// sending key and status tip events, then reading back texts, enabled states and geometry. The
// command table here drives the first test, which looks actions up by object name, while the later
// tests reach them through the form's own members. Most tests take a ready form from the fixture,
// but the toolbar test builds and shows its own because it measures the window's width. Within a
// test the order matters, since each key press or trigger starts from the caret, selection and
// clipboard left by the one before.
struct TCommandCase {
    const char* name;
    const char* caption;
    const char* hint;
    const char* shortcut;
};

TEST_F(MainFormTest, CommandsHaveTheirCaptionsHintsAndShortcuts) {
    const TCommandCase cases[] = {
        {"FileNewCmd", "&New", "Create a new file", "Ctrl+N"},
        {"FileOpenCmd", "&Open...", "Open an existing file", "Ctrl+O"},
        {"FileSaveCmd", "&Save", "Save current file", "Ctrl+S"},
        {"FileSaveAsCmd", "Save &As...", "Save current file under a new name", ""},
        {"FilePrintCmd", "&Print", "Print current file", "Ctrl+P"},
        {"FileExitCmd", "E&xit", "Exit this application", "Alt+X"},
        {"EditUndoCmd", "&Undo", "Undo the last action", "Ctrl+Z"},
        {"EditCutCmd", "Cu&t", "Delete selected item", "Ctrl+X"},
        {"EditCopyCmd", "&Copy", "Copy selected item to clipboard", "Ctrl+C"},
        {"EditPasteCmd", "&Paste", "Paste contents of clipboard", "Ctrl+V"},
        {"EditFontCmd", "&Font...", "", ""},
        {"LanguageEnglish", "&English", "Switch translation to English", ""},
        {"LanguageFrench", "&French", "Switch translation to French", ""},
        {"LanguageGerman", "&German", "Switch translation to German", ""},
        {"HelpAboutCmd", "&About...", "Show program information", ""},
    };
    for (const TCommandCase& c : cases) {
        // The lookup goes by Qt object name, so renaming an action's objectName breaks this even
        // if the member keeps its name. The assertion after it ends the test before a null pointer
        // is read.
        const auto* action = form->findChild<QAction*>(c.name);
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(action->text(), c.caption);
        EXPECT_EQ(action->statusTip(), c.hint);
        // An empty string makes an empty QKeySequence, so the rows with "" require that the action
        // has no shortcut at all.
        EXPECT_EQ(action->shortcut(), QKeySequence(c.shortcut)) << c.name;
    }
    EXPECT_EQ(form->LanguageEnglish->data().toInt(), 1033);
    EXPECT_EQ(form->LanguageFrench->data().toInt(), 1036);
    EXPECT_EQ(form->LanguageGerman->data().toInt(), 1031);
}

TEST_F(MainFormTest, MenusAndToolbarHoldTheCommandsInOrder) {
    QStringList menus;
    for (QAction* menu : form->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&Language", "&Help"}));
    QStringList file;
    for (QAction* item : form->menuBar()->actions()[0]->menu()->actions())
        file << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(file, QStringList(
                        {"&New", "&Open...", "&Save", "Save &As...", "-", "&Print", "-", "E&xit"}));
    QStringList tools;
    for (QAction* item : form->StandardToolBar->actions())
        tools << (item->isSeparator() ? "-" : item->objectName());
    // This counts hyphen characters in the joined names, so an object name with a hyphen would
    // upset it. The start checked below holds one separator and the end holds two, which leaves
    // three for the middle, where the names are not compared.
    EXPECT_EQ(tools.join(' ').count('-'), 6);
    EXPECT_TRUE(tools.join(' ').startsWith("FileNewCmd FileOpenCmd FileSaveCmd FilePrintCmd - "
                                           "EditCutCmd EditCopyCmd EditPasteCmd EditUndoCmd"));
    EXPECT_TRUE(tools.join(' ').endsWith("BoldButton ItalicButton UnderlineButton - LeftAlign "
                                         "CenterAlign RightAlign - BulletsButton"));
    EXPECT_EQ(form->BulletsButton->toolTip(), "Bullets");
    EXPECT_EQ(form->BulletsButton->statusTip(), "Enter bullet mode");
}

TEST_F(MainFormTest, CaretPositionShowsLineAndColumnInFieldsOfThree) {
    Type("first\nsecond\nthird");
    QTest::keyClick(form->Editor, Qt::Key_Home);
    EXPECT_EQ(form->StatusPanels[0]->text(), "Line:   3   Col:   1");
    QTest::keyClick(form->Editor, Qt::Key_Up);
    // Both numbers count from 1: End puts the caret after the six letters of "second", which is
    // column 7.
    QTest::keyClick(form->Editor, Qt::Key_End);
    EXPECT_EQ(form->StatusPanels[0]->text(), "Line:   2   Col:   7");
    // A selection counts from its start.
    QTest::keyClick(form->Editor, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(form->StatusPanels[0]->text(), "Line:   2   Col:   1");
}

TEST_F(MainFormTest, AHintTakesTheWholeStatusBar) {
    QStatusTipEvent tip("Open an existing file");
    // QMainWindow answers a status tip event by showing the text as a temporary message, and
    // QStatusBar hides its ordinary widgets while one is up. sendEvent delivers at once, so the
    // result can be read on the next line.
    QApplication::sendEvent(form.get(), &tip);
    EXPECT_EQ(form->statusBar()->currentMessage(), "Open an existing file");
    EXPECT_FALSE(form->StatusPanels[0]->isVisible());
    // An empty tip clears the message, which brings the panels back; their widths are read only
    // after that.
    QStatusTipEvent none("");
    QApplication::sendEvent(form.get(), &none);
    EXPECT_EQ(form->statusBar()->currentMessage(), "");
    for (QLabel* panel : form->StatusPanels)
        EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(form->StatusPanels[0]->width(), 120);
    EXPECT_EQ(form->StatusPanels[1]->width(), 60);
    EXPECT_EQ(form->StatusPanels[2]->width(), 50);
}

TEST_F(MainFormTest, EditCommandsAreEnabledWhenTheyCanAct) {
    EXPECT_FALSE(form->EditCutCmd->isEnabled());
    EXPECT_FALSE(form->EditCopyCmd->isEnabled());
    EXPECT_FALSE(form->EditUndoCmd->isEnabled());
    Type("abc");
    EXPECT_TRUE(form->EditUndoCmd->isEnabled());
    // Shift+Left selects just the "c". Cutting it leaves "ab" and puts "c" on the clipboard, two
    // pastes give "abcc", and one undo takes back only the second paste, giving "abc".
    QTest::keyClick(form->Editor, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_TRUE(form->EditCutCmd->isEnabled());
    EXPECT_TRUE(form->EditCopyCmd->isEnabled());
    form->EditCutCmd->trigger();
    EXPECT_EQ(form->Editor->toPlainText(), "ab");
    // The cut removed the selected text, so nothing is selected and Cut must be off again.
    EXPECT_FALSE(form->EditCutCmd->isEnabled());
    EXPECT_TRUE(form->EditPasteCmd->isEnabled());
    form->EditPasteCmd->trigger();
    form->EditPasteCmd->trigger();
    EXPECT_EQ(form->Editor->toPlainText(), "abcc");
    form->EditUndoCmd->trigger();
    EXPECT_EQ(form->Editor->toPlainText(), "abc");
    QApplication::clipboard()->clear();
    // No events are processed between the clear and this check, so the Paste state has to follow
    // the clipboard without waiting for the event loop.
    EXPECT_FALSE(form->EditPasteCmd->isEnabled());
}

TEST(MainFormToolbar, ShowsPicturesWithHintsAsTipsAndFitsTheDesignedWidth) {
    TMainForm form;
    form.show();
    // Sizes and button visibility are settled by showing the window, so the measurements wait
    // until it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_LT(form.width(), 960);
    EXPECT_GE(form.width(), TMainForm::kDesignedWidth);
    const struct {
        QAction* action;
        const char* tip;
    } cases[] = {
        {form.FileNewCmd, "Create a new file"},
        {form.FileOpenCmd, "Open an existing file"},
        {form.FileSaveCmd, "Save current file"},
        {form.FilePrintCmd, "Print current file"},
        {form.EditCutCmd, "Delete selected item"},
        {form.EditCopyCmd, "Copy selected item to clipboard"},
        {form.EditPasteCmd, "Paste contents of clipboard"},
        {form.EditUndoCmd, "Undo the last action"},
        {form.BoldButton, "Bold"},
        {form.ItalicButton, "Italic"},
        {form.UnderlineButton, "Underline"},
        {form.LeftAlign, "Align Left"},
        {form.CenterAlign, "Center"},
        {form.RightAlign, "Align Right"},
        {form.BulletsButton, "Bullets"},
    };
    QSet<qint64> pictures;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        // A toolbar makes a widget for each action it holds. The cast gives null if the action is
        // not on this toolbar or its widget is no tool button.
        auto* button = qobject_cast<QToolButton*>(form.StandardToolBar->widgetForAction(c.action));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        const QImage picture = c.action->icon().pixmap(16, 16).toImage();
        ASSERT_FALSE(picture.isNull());
        // The hash is taken over the pixel bytes, so two actions with identical pictures add a
        // single entry and the final count falls below 15.
        pictures.insert(picture.cacheKey() ? qHashBits(picture.constBits(), picture.sizeInBytes())
                                           : 0);
        EXPECT_EQ(button->toolTip(), c.tip);
        // Every button is on the toolbar itself, none behind its extension arrow.
        EXPECT_TRUE(button->isVisible());
        // The button's geometry is in the toolbar's own coordinates, so its right edge can be
        // compared directly with the toolbar's width.
        EXPECT_LE(button->geometry().right(), form.StandardToolBar->width());
    }
    // Fifteen different pictures.
    EXPECT_EQ(pictures.size(), 15);
}

} // namespace
