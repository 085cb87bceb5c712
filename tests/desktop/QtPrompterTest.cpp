/*
 * Opens the dialogs of TQtPrompter and answers them from inside, because each prompter call blocks
 * until its window closes. A test first queues an action with WhenShown and then calls the
 * prompter; the dialog's own event loop runs the action, which inspects the window and closes it,
 * and the call returns the value to check. The queueing has to come first, or nothing would close
 * the dialog. The last test opens no window and checks only how filter strings are translated.
 */
#include "TInputQueryDialog.h"
#include "TListSelectDialog.h"
#include "TMemoEditDialog.h"
#include "TQtPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Acts on the modal window the next call opens, as soon as it is shown, as the user would.
template <class TWindow> void WhenShown(std::function<void(TWindow&)> act) {
    // The timer fires once an event loop runs, which here is the dialog's loop inside the blocking
    // call. The lambda copies act, since the parameter is gone by then.
    QTimer::singleShot(0, [act] {
        auto* window = dynamic_cast<TWindow*>(QApplication::activeModalWidget());
        // TWindow must be the type of the dialog that opens: ASSERT_NE leaves the lambda, and then
        // act does not run to close the window.
        ASSERT_NE(window, nullptr);
        act(*window);
    });
}

// Counts hidden dialogs too, so 0 means that the dialogs were destroyed and not just closed.
int OpenDialogs() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<QDialog*>(widget) != nullptr;
    return count;
}

TEST(QtPrompter, MessageBoxShowsTypeCaptionAndButtons) {
    TQtPrompter prompter;
    WhenShown<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Confirm");
        EXPECT_EQ(box.text(), "OK to delete sheet Main");
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.buttons().size(), 3);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Yes");
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Cancel");
        EXPECT_EQ(box.escapeButton(), box.button(QMessageBox::Cancel));
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(prompter.MessageDlg("OK to delete sheet Main", mtConfirmation, mbYesNoCancel), mbYes);
    EXPECT_EQ(OpenDialogs(), 0);
}

TEST(QtPrompter, EscapeAnswersWithTheCancelButtonOfTheSet) {
    struct TEscapeCase {
        TMsgDlgButtons buttons;
        TMsgDlgBtn answer;
    };
    // Without a Cancel button Escape answers No, and a box with a single button answers with that
    // one.
    const TEscapeCase cases[] = {
        {mbYesNoCancel, mbCancel}, {mbYesNo, mbNo}, {mbOK, mbOK}, {mbAbort, mbAbort}};
    TQtPrompter prompter;
    for (const TEscapeCase& c : cases) {
        // Queued anew for each case, as a single-shot timer fires once.
        WhenShown<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
        EXPECT_EQ(prompter.MessageDlg("Error reading logic file", mtError, c.buttons), c.answer);
    }
}

TEST(QtPrompter, InputDialogReturnsTheTextOrTheOpeningValue) {
    TQtPrompter prompter;
    WhenShown<TInputQueryDialog>([](const TInputQueryDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Priority Editor");
        // The opening value is selected, so typing 7 replaces it; with the cursor merely at the
        // end the result would be 37.
        EXPECT_EQ(dialog.Edit()->selectedText(), "3");
        QTest::keyClicks(dialog.Edit(), "7");
        dialog.OkButton()->click();
    });
    EXPECT_EQ(prompter.InputBox("Priority Editor", "Enter new priority for LogicLine4", "3"), "7");

    WhenShown<TInputQueryDialog>([](const TInputQueryDialog& dialog) {
        QTest::keyClicks(dialog.Edit(), "7");
        dialog.CancelButton()->click();
    });
    // The typed 7 is dropped on Cancel and the opening value comes back.
    EXPECT_EQ(prompter.InputBox("Priority Editor", "Enter new priority for LogicLine4", "3"), "3");
}

TEST(QtPrompter, ListSelectorOkWithoutAChoiceAndCancelReturnEmptyText) {
    TQtPrompter prompter;
    const QStringList items{"LogicSource3", "LogicSource9"};
    // LogicSource4 is not in the list, so nothing is chosen and OK returns empty text. A caller
    // can't tell this from Cancel, which returns the same even with LogicSource9 selected.
    WhenShown<TListSelectDialog>(
        [](const TListSelectDialog& dialog) { dialog.OkButton()->click(); });
    EXPECT_EQ(prompter.SelectFromList("Select Source", "Choose", items, "LogicSource4"), "");

    WhenShown<TListSelectDialog>([](const TListSelectDialog& dialog) {
        EXPECT_EQ(dialog.Text(), "LogicSource9");
        dialog.CancelButton()->click();
    });
    EXPECT_EQ(prompter.SelectFromList("Select Source", "Choose", items, "LogicSource9"), "");

    WhenShown<TListSelectDialog>([](const TListSelectDialog& dialog) {
        dialog.Combo()->setCurrentIndex(0);
        dialog.OkButton()->click();
    });
    EXPECT_EQ(prompter.SelectFromList("Select Source", "Choose", items, "LogicSource9"),
              "LogicSource3");
}

TEST(QtPrompter, MemoEditorNeverReturnsEmptyTextAfterOk) {
    TQtPrompter prompter;
    const QSize size(120, 40);
    WhenShown<TMemoEditDialog>([](const TMemoEditDialog& dialog) {
        dialog.Memo()->clear();
        dialog.OkButton()->click();
    });
    // OK on an emptied memo gives the placeholder text, which serves as the opening text of the
    // second dialog below.
    const QString emptied =
        prompter.EditMemoText(size, "LogicMemo7", "Enter description:", "Pump A");
    EXPECT_EQ(emptied, "Edit description...");

    WhenShown<TMemoEditDialog>([](const TMemoEditDialog& dialog) {
        EXPECT_EQ(dialog.Memo()->textCursor().selectedText(), "Edit description...");
        QTest::keyClicks(dialog.Memo(), "Valve B");
        dialog.CancelButton()->click();
    });
    EXPECT_EQ(prompter.EditMemoText(size, "LogicMemo7", "Enter description:", emptied),
              "Edit description...");
    EXPECT_EQ(OpenDialogs(), 0);
}

TEST(QtPrompter, SaveDialogOffersTheFilterAndAddsTheDefaultExtension) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TFileDialogOptions options;
    options.caption = "Save logic";
    options.filter = "Logic Text Files (*.txt)|*.txt|All files (*.*)|*.*";
    options.folder = folder.path();
    options.fileName = "Untitled.txt";
    options.defaultExt = "txt";
    TQtPrompter prompter;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Save logic");
        EXPECT_EQ(dialog.nameFilters(),
                  (QStringList{"Logic Text Files (*.txt)", "All files (*.*)"}));
        // The canonical paths are compared, because the temporary folder may be reached through a
        // symbolic link.
        EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        // The name has no extension, so the dialog must add defaultExt to give pump.txt.
        dialog.selectFile("pump");
        // QFileDialog makes accept() protected; the call through QDialog compiles and, being
        // virtual, still runs the override.
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(QFileInfo(prompter.SaveFileName(options)).fileName(), "pump.txt");
}

TEST(QtPrompter, FileFiltersTakeQtsForm) {
    EXPECT_EQ(QtFileFilter("Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT"),
              "Rich Text Files (*.RTF);;Text Files (*.TXT)");
    // The part before each bar becomes the Qt entry. Semicolons between its patterns turn into
    // spaces, and the blank in front of the second entry is trimmed.
    EXPECT_EQ(QtFileFilter("All (*.gif;*.jpg)|*.gif;*.jpg| (*.bmp)|*.bmp"),
              "All (*.gif *.jpg);;(*.bmp)");
    // Text without a bar is passed on unchanged.
    EXPECT_EQ(QtFileFilter("Images (*.png *.xpm)"), "Images (*.png *.xpm)");
}

} // namespace
