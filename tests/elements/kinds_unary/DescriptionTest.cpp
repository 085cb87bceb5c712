/*
 * Checks the free text note of a diagram: its defaults, its right-click menu, editing, width,
 * deletion and dragging. TDescriptionSheet replaces the mode query and the popup call, so a
 * simulated right press runs the whole path from mouse event to chosen command without a real
 * menu. Dialogs opened by a command are answered by TestPrompter, whose answer must be queued
 * before Choose is called.
 */
#include "TDiagramServices.h"
#include "TLogicDescription.h"
#include "TestPrompter.h"
#include "UnaryKinds.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

namespace {

// A sheet with one description, in the mode of the window; the menu, when it opens, chooses
// the item captioned choice (none: it closes) and records what it showed.
struct TDescriptionSheet {
    // Members are initialised in this order: the note needs sheet.root, so the sheet comes first.
    // The services come last and are thus destroyed first, which ends the scope of the hooks that
    // capture this before the members they read are gone.
    TElementSheet sheet;
    TLogicMode mode = lmDesign;
    TLogicDescription* description = new TLogicDescription(sheet.root.get());
    int menusShown = 0;
    bool deleteEnabled = false;
    QString choice;
    TDiagramServicesScope services{ChangedServices([this](TDiagramServices& s) {
        // Reads the member at the time of the call, so a test can switch modes by assigning
        // s.mode.
        s.LogicMode = [this] { return mode; };
        // Stands in for the blocking menu. The delete item is sampled while the menu is open, and
        // a caption that matches no item returns nullptr, as if the user had closed it.
        s.PopupExec = [this](TPopupMenu* menu, const QPoint&) -> QAction* {
            ++menusShown;
            deleteEnabled = menu->Items(TLogicDescription::kDeleteItem)->isEnabled();
            for (int i = 0; i < menu->ItemCount(); ++i)
                if (menu->Items(i)->text() == choice) return menu->Items(i);
            return nullptr;
        };
    })};

    TDescriptionSheet() {
        // Tests find the note in the sheet by this name, and the text editor shows it as its
        // caption.
        description->SetName("LogicDescription3");
        description->SetParent(sheet.panel);
    }
    // The press alone opens the menu, so no release is sent.
    void RightClick(Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(description, Qt::RightButton, modifiers, QPoint(5, 5));
    }
    // The caption stays in choice after the call, so a later plain RightClick would pick the same
    // item again.
    void Choose(const QString& caption) {
        choice = caption;
        RightClick();
    }
};

TEST(Description, NewDescriptionIsAWrappedTransparentNote) {
    TDescriptionSheet s;
    TLogicDescription* d = s.description;
    EXPECT_EQ(d->Caption(), "Logic description");
    EXPECT_TRUE(d->WordWrap());
    EXPECT_TRUE(d->Transparent());
    EXPECT_TRUE(d->AutoSize());
    EXPECT_EQ(d->Left(), 50);
    EXPECT_EQ(d->Top(), 50);
    EXPECT_EQ(d->Width(), 150);
    EXPECT_EQ(d->Height(), d->TextExtent().height()); // the height its text needs
    EXPECT_EQ(d->PopupMenu(), nullptr);               // the menu does not open by itself
}

TEST(Description, EditorOpensOnTheTextAndTheAnswerBecomesTheCaption) {
    TDescriptionSheet s;
    TestPrompter().ExpectMemo(
        "Pumps 1 and 2 start in sequence, 5 s apart, after the valve is open");
    // Kept from before the edit, because the longer text makes the note higher.
    const QSize before = s.description->size();
    s.Choose("Edit description");
    const TQuestion& q = TestPrompter().LastQuestion();
    EXPECT_EQ(q.kind, TQuestionKind::Memo);
    EXPECT_EQ(q.caption, "LogicDescription3");
    EXPECT_EQ(q.prompt, "Enter description:");
    EXPECT_EQ(q.text, "Logic description");
    EXPECT_EQ(q.controlSize, before); // the editor is sized after the note
    EXPECT_EQ(s.description->Caption(),
              "Pumps 1 and 2 start in sequence, 5 s apart, after the valve is open");
    // The width stays fixed and the text wraps, so the note becomes higher than a single line of
    // its font.
    EXPECT_EQ(s.description->Width(), 150);
    EXPECT_GT(s.description->Height(), QFontMetrics(s.description->font()).height());
}

TEST(Description, AnEmptyAnswerLeavesAPlaceholderThatTheEditorOpensOnNextTime) {
    TDescriptionSheet s;
    TestPrompter().ExpectMemo("");
    s.Choose("Edit description");
    EXPECT_EQ(s.description->Caption(), "Edit description...");
    // Cancelling keeps the placeholder, which the editor was offered as ordinary text.
    TestPrompter().ExpectCancel(TQuestionKind::Memo);
    s.Choose("Edit description");
    EXPECT_EQ(TestPrompter().LastQuestion().text, "Edit description...");
    EXPECT_EQ(s.description->Caption(), "Edit description...");
}

TEST(Description, SetWidthRewrapsTheText) {
    TDescriptionSheet s;
    TestPrompter().ExpectInput("60");
    s.Choose("Set width");
    EXPECT_EQ(TestPrompter().LastQuestion().caption, "Width Editor");
    EXPECT_EQ(TestPrompter().LastQuestion().text, "150");
    EXPECT_EQ(s.description->Width(), 60);
    EXPECT_EQ(s.description->Height(), s.description->TextExtent().height());
    // Not a number: the width set by the previous answer stays.
    TestPrompter().ExpectInput("wide");
    s.Choose("Set width");
    EXPECT_EQ(s.description->Width(), 60);
}

TEST(Description, CtrlRightClickAndDoubleClickOpenNoMenu) {
    TDescriptionSheet s;
    s.RightClick(Qt::ControlModifier);
    EXPECT_EQ(s.menusShown, 0);
    // Sent as a bare event, because a helper that also sends the first press would open the menu
    // by that press and hide the result.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5),
                            s.description->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                            Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(s.description, &doubleClick);
    EXPECT_EQ(s.menusShown, 0);
    // The context-menu request that follows a right press opens nothing either.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(s.description, &request);
    EXPECT_EQ(s.menusShown, 0);
    // A plain right press still opens the menu, so the zeros above are not due to a menu that
    // cannot open.
    s.RightClick();
    EXPECT_EQ(s.menusShown, 1);
}

TEST(Description, DeleteIsOfferedInDesignModeOnly) {
    TDescriptionSheet s;
    s.mode = lmRun;
    // The replaced popup returns the delete item even though it is disabled, so this also checks
    // that such a choice leaves the note in place.
    s.Choose("Delete description");
    EXPECT_EQ(s.menusShown, 1);
    EXPECT_FALSE(s.deleteEnabled);
    ASSERT_EQ(s.sheet.root->FindComponent("LogicDescription3"), s.description);

    // The text can still be changed in Run mode.
    TestPrompter().ExpectMemo("Run notes");
    s.Choose("Edit description");
    EXPECT_EQ(s.description->Caption(), "Run notes");

    s.mode = lmDesign;
    // QPointer turns null when its object is deleted, so it can be asked later, when s.description
    // would be dangling.
    QPointer<TLogicDescription> gone = s.description;
    s.Choose("Delete description");
    EXPECT_TRUE(s.deleteEnabled);
    // It leaves the diagram at once, and is deleted once the press that opened the menu has
    // been delivered.
    EXPECT_EQ(s.sheet.root->FindComponent("LogicDescription3"), nullptr);
    // No event loop runs in the test, so the pending deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(s.sheet.root->FindComponent("LogicDescription3"), nullptr);
}

TEST(Description, DeleteCommandOutsideTheMenuFreesAtOnce) {
    TDescriptionSheet s;
    QPointer<TLogicDescription> gone = s.description;
    // No mouse press is being delivered here, so the deletion need not be deferred. After this
    // call s.description is dangling and just the QPointer may be looked at.
    s.description->DeleteDescriptionClick();
    EXPECT_TRUE(gone.isNull());
}

TEST(Description, DraggedInDesignModeWithoutGrid) {
    TDescriptionSheet s;
    TLogicDescription* d = s.description;
    QTest::mousePress(d, Qt::LeftButton, {}, QPoint(10, 5));
    // Built by hand to state that the left button is held during the move. From (10, 5) to (17, 8)
    // is +7 and +3, taking the note from (50, 50) to (57, 53), values that a grid of 5 or 10 would
    // have rounded.
    QMouseEvent move(QEvent::MouseMove, QPointF(17, 8), d->mapToGlobal(QPointF(17, 8)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d, &move);
    EXPECT_EQ(QPoint(d->Left(), d->Top()), QPoint(57, 53));
    // The pointer is back over the grab point: the release moves nothing more.
    QTest::mouseRelease(d, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(QPoint(d->Left(), d->Top()), QPoint(57, 53));
}

TEST(Description, NotDraggedInRunMode) {
    TDescriptionSheet s;
    // The same gesture as in Design mode with a longer way, and the note must still be at its
    // initial (50, 50).
    s.mode = lmRun;
    TLogicDescription* d = s.description;
    QTest::mousePress(d, Qt::LeftButton, {}, QPoint(10, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 30), d->mapToGlobal(QPointF(30, 30)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d, &move);
    QTest::mouseRelease(d, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(QPoint(d->Left(), d->Top()), QPoint(50, 50));
}

} // namespace
