// The inspector window on the live diagram, worked through Qt's event delivery where a user
// would click, and through its handlers where the scripted prompter answers.
#include "InspectorFixture.h"
#include "TLogicAnd.h"
#include "TLogicInput.h"
#include "TLogicLine.h"
#include "TLogicMultiAnd.h"
#include "TPanel.h"
#include "TScrollBox.h"
#include "TTabSheet.h"
#include "TgcMultiPolyline.h"
#include "TmoLogicInput.h"
#include "TmoLogicInputs.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace {

// Adds the gestures of a user to the fixture. The helpers work on rows, tabs and hints rather than
// pixels, so the tests do not depend on the layout of the window. A failed ASSERT in a helper
// leaves only that helper: the failure is recorded, but the calling test goes on.
class Inspector : public InspectorFixture {
protected:
    // Double-clicks a grid row as a user does.
    static void DoubleClickRow(TLogicOIForm* oi, int row) {
        // RowOf gives -1 for a name that is not in the grid, and that is stopped here.
        ASSERT_GE(row, 0);
        QTableWidget* sg = oi->Grid();
        const QPoint p = sg->visualRect(sg->model()->index(row, 0)).center();
        // A real double click begins with an ordinary click, which selects the row or opens its
        // editor. Mouse events of a table go to its viewport, and visualRect is in viewport
        // coordinates.
        QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(sg->viewport(), Qt::LeftButton, {}, p);
    }
    static void ClickRow(TLogicOIForm* oi, int row) {
        ASSERT_GE(row, 0);
        QTableWidget* sg = oi->Grid();
        QTest::mouseClick(sg->viewport(), Qt::LeftButton, {},
                          sg->visualRect(sg->model()->index(row, 0)).center());
    }
    static void ClickTab(TLogicOIForm* oi, int index) {
        QTest::mouseClick(oi->Tabs(), Qt::LeftButton, {}, oi->Tabs()->tabRect(index).center());
    }
    static void ClickButton(TLogicOIForm* oi, const char* hint) {
        QToolButton* b = oi->Button(hint);
        ASSERT_NE(b, nullptr) << hint;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Lets posted work (the window's deferred return to the root) run.
    static void Settle() {
        // The first pass runs posted calls. Deferred deletes are then sent explicitly, since
        // processEvents alone can leave them waiting, and the last pass handles whatever those
        // deletions posted.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

TEST_F(Inspector, OpensOnlyOnIgnoreAndIsMadeOnce) {
    // Any answer has to be queued before the action is triggered, because the question is asked
    // and answered inside the trigger call. Cancel leaves the window unmade.
    TestPrompter().ExpectMessage(mbCancel);
    form->Action("HelpInspectObjects")->trigger();
    EXPECT_EQ(form->LogicOIForm, nullptr);

    TLogicOIForm* oi = OpenInspector();
    ASSERT_NE(oi, nullptr);
    EXPECT_TRUE(oi->isVisible());
    EXPECT_EQ(oi->windowTitle(), "Runtime Object Inspector");
    EXPECT_TRUE(oi->windowFlags() & Qt::Tool);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window takes the left edge of the usable screen area at full height.
    EXPECT_EQ(oi->pos(), screen.topLeft());
    EXPECT_EQ(oi->height(), screen.height());
    EXPECT_EQ(oi->Grid()->columnCount(), 4);
    EXPECT_EQ(oi->Grid()->horizontalHeader()->sectionSize(2), 100);

    // Close only hides the window. The next opening asks the warning again and shows the same
    // object.
    ClickButton(oi, "Close");
    EXPECT_FALSE(oi->isVisible());
    EXPECT_EQ(OpenInspector(), oi);
    EXPECT_TRUE(oi->isVisible());
}

TEST_F(Inspector, EmptyDiagramOffersTheRootItsSheetAndPartsSorted) {
    TLogicOIForm* oi = OpenInspector();
    // The whole list is compared, so the order is checked together with the names. A newly shown
    // diagram has these six objects, the count the tooltip gives.
    EXPECT_EQ(Entries(oi).join(","), "LogicCounter :TLogicTitle,LogicPanel3 :TPanel,"
                                     "MultiPolyline4 :TgcMultiPolyline,PageControl1 :TPageControl,"
                                     "ScrollBox2 :TScrollBox,TabSheet1 :TTabSheet");
    EXPECT_EQ(oi->ObjectsList()->toolTip(), "6 available object(s)");
    EXPECT_EQ(oi->FormsList()->currentText(), "PageControl1 :TPageControl");
    EXPECT_EQ(oi->ObjectsList()->currentText(), "PageControl1 :TPageControl");
    EXPECT_EQ(oi->Path(), "PageControl1");
    EXPECT_EQ(oi->HeaderText(), "PageControl1 :TPageControl");
    EXPECT_EQ(oi->StatusText(3), "<none>");
    // The second status field counts the grid's rows, here the properties of the root.
    EXPECT_EQ(oi->StatusText(1).toInt(), oi->Grid()->rowCount());
    EXPECT_NE(RowOf(oi, "Name"), -1);

    ASSERT_TRUE(oi->SelectObject("LogicPanel3 :TPanel"));
    EXPECT_EQ(oi->StatusText(3), "ScrollBox2");
    EXPECT_EQ(oi->CellText(RowOf(oi, "Name"), 2), "LogicPanel3");
}

TEST_F(Inspector, SteppingIntoAGatesInputsItemsAndBackByRefresh) {
    OpenExample("plant.txt");
    TLogicOIForm* oi = OpenInspector();
    auto* gate = Named<TLogicMultiAnd>("LogicMultiAnd29");
    ASSERT_TRUE(oi->SelectObject("LogicMultiAnd29 :TLogicMultiAnd"));
    // The first step goes into the collection itself, so the grid lists items instead of
    // properties and the path grows by the property's name.
    DoubleClickRow(oi, RowOf(oi, "LogicInputs"));
    EXPECT_TRUE(oi->CollectionMode());
    EXPECT_TRUE(oi->SteppedIn());
    EXPECT_EQ(oi->Path(), "LogicMultiAnd29.LogicInputs");
    EXPECT_EQ(oi->HeaderText(), "LogicMultiAnd29.LogicInputs :TmoLogicInputs");
    EXPECT_EQ(Column(oi, 0), "Item 0|Item 1");
    EXPECT_EQ(Column(oi, 1), "TmoLogicInput|TmoLogicInput");
    EXPECT_EQ(Column(oi, 2), "(TmoLogicInput)|(TmoLogicInput)");
    EXPECT_EQ(oi->StatusText(1), "2");

    // The tabs stay on Properties while stepped in.
    ClickTab(oi, 1);
    // The click on the Events tab has to be undone by the window, so the index is read after the
    // click.
    EXPECT_EQ(oi->Tabs()->currentIndex(), 0);

    // Insert adds an unbound input.
    EXPECT_TRUE(oi->Button("Insert object")->isEnabled());
    ClickButton(oi, "Insert object");
    // The example's gate has two inputs. The new one is appended, so it is found at index 2.
    ASSERT_EQ(gate->LogicInputs()->Count(), 3);
    EXPECT_EQ(static_cast<TmoLogicInput*>(gate->LogicInputs()->Items(2))->LogicInputSource(),
              nullptr);
    EXPECT_EQ(Column(oi, 0), "Item 0|Item 1|Item 2");
    EXPECT_EQ(oi->StatusText(1), "3");

    // The second step goes into one item. This leaves collection mode, and the rows are properties
    // again, now those of the input at index 1.
    DoubleClickRow(oi, 1);
    EXPECT_FALSE(oi->CollectionMode());
    EXPECT_EQ(oi->Path(), "LogicMultiAnd29.LogicInputs.Item[1]");
    EXPECT_EQ(Column(oi, 0), "Invert|LogicInputSource");
    EXPECT_EQ(Column(oi, 2), "True|LogicLine21");
    EXPECT_EQ(oi->HeaderText(), "LogicMultiAnd29.LogicInputs.Item[1] :TmoLogicInput");
    ClickTab(oi, 1);
    EXPECT_EQ(oi->Tabs()->currentIndex(), 0);

    // One refresh leaves both levels at once and returns to the gate, after which the Events tab
    // can be chosen again.
    ClickButton(oi, "Refresh");
    EXPECT_FALSE(oi->SteppedIn());
    EXPECT_EQ(oi->Path(), "LogicMultiAnd29");
    ClickTab(oi, 1);
    EXPECT_EQ(oi->Tabs()->currentIndex(), 1);
}

TEST_F(Inspector, DeletingEveryItemLeavesOneNoneRowThatCannotBeEntered) {
    OpenExample("plant.txt");
    TLogicOIForm* oi = OpenInspector();
    auto* gate = Named<TLogicMultiAnd>("LogicMultiAnd29");
    ASSERT_TRUE(oi->SelectObject("LogicMultiAnd29 :TLogicMultiAnd"));
    DoubleClickRow(oi, RowOf(oi, "LogicInputs"));
    // With two inputs the expected counts are 2 - 1 = 1 and then 1 - 1 = 0. The first row is
    // deleted each time, and the remaining item moves up to index 0, so the question has the same
    // text in both rounds.
    for (int left = 2; left > 0; --left) {
        ClickRow(oi, 0);
        TestPrompter().ExpectMessage(mbYes);
        ClickButton(oi, "Delete object");
        EXPECT_EQ(TestPrompter().LastQuestion().prompt, "Delete Item[0]?");
        EXPECT_EQ(gate->LogicInputs()->Count(), left - 1);
    }
    // The placeholder is a row of the grid but no item, so the count in the status is 0 and Delete
    // is disabled.
    EXPECT_EQ(Column(oi, 0), "<none>");
    EXPECT_EQ(oi->StatusText(1), "0");
    EXPECT_FALSE(oi->Button("Delete object")->isEnabled());
    DoubleClickRow(oi, 0);
    EXPECT_TRUE(oi->CollectionMode());
    EXPECT_EQ(oi->Path(), "LogicMultiAnd29.LogicInputs");
}

TEST_F(Inspector, EventsTabListsHandlersAndADoubleClickThereChangesNothing) {
    OpenExample("plant.txt");
    TLogicOIForm* oi = OpenInspector();
    ASSERT_TRUE(oi->SelectObject("LogicInput5 :TLogicInput"));
    ClickTab(oi, 1);
    EXPECT_EQ(Column(oi, 0), "OnDblClick");
    EXPECT_EQ(Column(oi, 1), "TNotifyEvent");
    EXPECT_EQ(Column(oi, 3), "procedure(Sender: TObject)");
    EXPECT_EQ(oi->StatusText(1), "1");
    // An event row has nothing to step into, and no editor may open for it either.
    DoubleClickRow(oi, 0);
    EXPECT_FALSE(oi->SteppedIn());
    EXPECT_EQ(oi->Path(), "LogicInput5");
    EXPECT_EQ(oi->ActiveEditor(), nullptr);

    ASSERT_TRUE(oi->SelectObject("LogicMultiAnd29 :TLogicMultiAnd"));
    // Selecting another object keeps the chosen tab. The gate has no events; an empty column text
    // alone could also be one blank row, so the count is checked too.
    EXPECT_EQ(oi->Tabs()->currentIndex(), 1);
    EXPECT_EQ(Column(oi, 0), "");
    EXPECT_EQ(oi->StatusText(1), "0");
}

TEST_F(Inspector, InvertOutChangedInTheGridPropagatesAtOnce) {
    OpenExample("plant.txt");
    TLogicOIForm* oi = OpenInspector();
    auto* input = Named<TLogicInput>("LogicInput5");
    auto* line = Named<TLogicLine>("LogicLine6");
    // The switch is off and not inverted at the start, so the True seen later on the line comes
    // from the edit.
    ASSERT_FALSE(line->Output());
    ASSERT_TRUE(oi->SelectObject("LogicInput5 :TLogicInput"));
    const int row = RowOf(oi, "InvertOut");
    ClickRow(oi, row);
    // A Boolean is edited with a drop-down list, a number or a name with a line edit. The cast
    // tells which kind was opened.
    auto* editor = qobject_cast<QComboBox*>(oi->ActiveEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(oi->EditingRow(), row);
    EXPECT_EQ(editor->currentText(), "False");
    // This changes only the editor. The property is set when the grid moves to another row.
    editor->setCurrentText("True");
    ClickRow(oi, RowOf(oi, "Left")); // another row commits the editor
    EXPECT_TRUE(input->InvertOut());
    EXPECT_TRUE(line->Output());
    EXPECT_EQ(oi->CellText(row, 2), "True");
    // The click that committed the value has also opened the editor of the Left row.
    EXPECT_NE(qobject_cast<QLineEdit*>(oi->ActiveEditor()), nullptr);
}

TEST_F(Inspector, AValueTheSetterRefusesShowsItsMessageAndKeepsTheOldValue) {
    OpenExample("plant.txt");
    TLogicOIForm* oi = OpenInspector();
    ASSERT_TRUE(oi->SelectObject("LogicAnd25 :TLogicAnd"));
    const int row = RowOf(oi, "Name");
    ClickRow(oi, row);
    auto* editor = qobject_cast<QLineEdit*>(oi->ActiveEditor());
    ASSERT_NE(editor, nullptr);
    // The typed text has to replace the old name, not extend it.
    editor->selectAll();
    QTest::keyClicks(editor, "bad name");
    // Queued before the click on the other row, because that click commits the name, and the
    // refusal is reported from inside it.
    TestPrompter().ExpectMessage(mbOK);
    ClickRow(oi, RowOf(oi, "Left"));
    EXPECT_EQ(TestPrompter().LastQuestion().prompt, "'bad name' is not a valid component name");
    EXPECT_EQ(TestPrompter().LastQuestion().type, mtError);
    EXPECT_NE(Named("LogicAnd25"), nullptr);
    EXPECT_EQ(oi->CellText(row, 2), "LogicAnd25");
}

TEST_F(Inspector, DeletingAnElementLeavesTheLinesItFedWithoutSource) {
    OpenExample("plant.txt");
    TLogicOIForm* oi = OpenInspector();
    // A QPointer becomes null when its object is destroyed, so it can be tested after the
    // deletion, where a plain pointer would dangle.
    QPointer<TControl> gate = Named<TControl>("LogicAnd25");
    // Collected before the deletion, as the link that identifies these lines is gone afterwards.
    // There must be at least one, or the later loop would check nothing.
    std::vector<TLogicLine*> fed;
    for (TComponent* c : form->PageControl1->ComponentList())
        if (auto* line = dynamic_cast<TLogicLine*>(c); line && line->LogicInputSource() == gate)
            fed.push_back(line);
    ASSERT_FALSE(fed.empty());
    const int count = int(Entries(oi).size());

    ASSERT_TRUE(oi->SelectObject("LogicAnd25 :TLogicAnd"));
    TestPrompter().ExpectMessage(mbYes);
    ClickButton(oi, "Delete object");
    EXPECT_EQ(TestPrompter().LastQuestion().prompt, "Delete object LogicAnd25?");
    // Only after this have the deferred deletion and the window's return to the root both run.
    Settle();
    EXPECT_TRUE(gate.isNull());
    for (TLogicLine* line : fed)
        EXPECT_EQ(line->LogicInputSource(), nullptr);
    EXPECT_EQ(int(Entries(oi).size()), count - 1);
    EXPECT_FALSE(Entries(oi).contains("LogicAnd25 :TLogicAnd"));
    EXPECT_EQ(oi->Path(), "PageControl1");
}

TEST_F(Inspector, TheWindowsOwnPartsAreNotDeleted) {
    TLogicOIForm* oi = OpenInspector();
    const struct {
        const char* entry;
        const char* message;
    } cases[] = {
        {"PageControl1 :TPageControl",
         "PageControl1 cannot be deleted: it holds the whole diagram"},
        {"TabSheet1 :TTabSheet", "TabSheet1 is a sheet: delete it with the Sheet menu instead."},
        {"ScrollBox2 :TScrollBox",
         "ScrollBox2 is part of a sheet and cannot be deleted on its own."},
        {"LogicPanel3 :TPanel", "LogicPanel3 is part of a sheet and cannot be deleted on its own."},
        {"MultiPolyline4 :TgcMultiPolyline",
         "MultiPolyline4 is part of a sheet and cannot be deleted on its own."},
    };
    // One window serves all cases. Each refusal shows one message and leaves six entries, so the
    // next case finds its object still listed.
    for (const auto& c : cases) {
        ASSERT_TRUE(oi->SelectObject(c.entry)) << c.entry;
        TestPrompter().ExpectMessage(mbOK);
        // The handler is called directly, which tests its own refusal whatever state the button is
        // in.
        oi->cmDelete();
        EXPECT_EQ(TestPrompter().LastQuestion().prompt, c.message);
        EXPECT_EQ(Entries(oi).size(), 6);
    }
    // The form's pointers to the current host and panel still have to be set after the refusals.
    EXPECT_NE(form->CurrentMultiPolyline, nullptr);
    EXPECT_NE(form->CurrentLogicPanel, nullptr);
    // The title is no part of the window's sheets: it may go.
    ASSERT_TRUE(oi->SelectObject("LogicCounter :TLogicTitle"));
    TestPrompter().ExpectMessage(mbYes);
    oi->cmDelete();
    // Deleting the title also has to clear the form's own pointer to it, and one entry fewer is
    // left: 6 - 1 = 5.
    Settle();
    EXPECT_EQ(form->LogicCounter, nullptr);
    EXPECT_EQ(Entries(oi).size(), 5);
}

TEST_F(Inspector, SavesTheShownPropertiesInItsLayout) {
    OpenExample("plant.txt");
    TLogicOIForm* oi = OpenInspector();
    ASSERT_TRUE(oi->SelectObject("LogicAnd25 :TLogicAnd"));
    const QString path = dir.filePath("props.txt");
    // Queued in the order the command asks: first for the file name, then the message that the
    // file was saved.
    TestPrompter().ExpectSaveFile(path);
    TestPrompter().ExpectMessage(mbOK);
    oi->MenuItem("Save to file...")->trigger();
    // The last question recorded is that closing message, so the file dialog is the one before it.
    const TQuestion& save = TestPrompter().Questions().at(TestPrompter().Questions().size() - 2);
    EXPECT_EQ(save.file.filter, "Text files (*.txt)|*.txt|All files (*.*)|*.*");
    EXPECT_TRUE(save.file.overwritePrompt);
    EXPECT_EQ(TestPrompter().LastQuestion().prompt, "Object properties saved.");
    EXPECT_EQ(TestPrompter().LastQuestion().type, mtInformation);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("Runtime Object Inspector 1.2 - ")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "LogicAnd25 :TLogicAnd owned by PageControl1 :TPageControl");
    EXPECT_EQ(lines[3], QString(96, '-'));
    const int rows = oi->Grid()->rowCount();
    // Four heading lines come before the properties, and the line end after the last property
    // gives one empty string when split. With 20 rows that would be 4 + 20 + 1 = 25.
    ASSERT_EQ(lines.size(), 4 + rows + 1); // the last line ends too
    EXPECT_EQ(lines.last(), "");
    const int left = RowOf(oi, "Left");
    // The properties are in grid order, so grid row n is at index 4 + n.
    EXPECT_EQ(lines[4 + left], "Left :Integer = 260");
    EXPECT_TRUE(lines.contains("Invert2 :Boolean = True"));
    EXPECT_TRUE(lines.contains("LogicInputSource1 :TLogicLine = LogicLine15"));
}

// However the shown object goes away elsewhere, the window drops it at once, a refresh tick
// touches nothing, and the root is shown once the deletion is over.
TEST_F(Inspector, AutoRefreshAfterTheShownObjectWentAwayElsewhere) {
    // Each case names the object to show, tells whether to step into its first input, and holds
    // the way the object is removed behind the window's back.
    const struct {
        const char* name;
        const char* entry;
        bool stepIntoItem;
        std::function<void(TLogicForm&)> removal;
    } cases[] = {
        {"element freed", "LogicNot54 :TLogicNot", false,
         [](TLogicForm& f) { TComponent::Free(f.PageControl1->FindComponent("LogicNot54")); }},
        {"gate freed while in an item", "LogicMultiAnd29 :TLogicMultiAnd", true,
         [](TLogicForm& f) { TComponent::Free(f.PageControl1->FindComponent("LogicMultiAnd29")); }},
        {"item deleted under it", "LogicMultiAnd29 :TLogicMultiAnd", true,
         [](TLogicForm& f) {
             // Here the gate itself survives and only the item shown is gone. The window still
             // returns to the root and not to the gate.
             dynamic_cast<TLogicMultiAnd*>(f.PageControl1->FindComponent("LogicMultiAnd29"))
                 ->LogicInputs()
                 ->Clear();
         }},
        {"its sheet deleted", "LogicNot54 :TLogicNot", false,
         [](TLogicForm& f) {
             // The element lies on the second sheet, which is made the active one before the
             // command deletes it. The change handler is called directly after the index is set.
             f.PageControl1->SetActivePageIndex(1);
             f.PageControl1Change();
             TestPrompter().ExpectMessage(mbYes);
             f.SheetDeleteExecute();
         }},
        {"a new diagram", "LogicNot54 :TLogicNot", false,
         [](TLogicForm& f) {
             // Making a new diagram asks one question, and No lets it go on.
             TestPrompter().ExpectMessage(mbNo);
             f.FileNewExecute();
         }},
    };
    // All cases use the same form and window, so each round has to leave auto refresh off, the
    // window closed and the copied file removed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenExample("plant.txt");
        TLogicOIForm* oi = OpenInspector();
        ASSERT_TRUE(oi->SelectObject(c.entry));
        if (c.stepIntoItem) {
            DoubleClickRow(oi, RowOf(oi, "LogicInputs"));
            // The first double click opened the list of inputs; this one enters item 0, so the
            // shown object lies two levels below the gate.
            DoubleClickRow(oi, 0);
            ASSERT_EQ(oi->Path(), "LogicMultiAnd29.LogicInputs.Item[0]");
        }
        // While the timer refreshes by itself, the manual button is disabled.
        oi->MenuItem("Auto Refresh")->trigger();
        EXPECT_TRUE(oi->RefreshTimer()->isActive());
        EXPECT_FALSE(oi->Button("Refresh")->isEnabled());
        c.removal(*form);
        oi->AutoRefreshTimerTimer(); // before the window's deferred return to the root
        // The first tick came while the window held no object. After this the root is shown, and
        // the second tick has to work on it as usual.
        Settle();
        oi->AutoRefreshTimerTimer();
        EXPECT_EQ(oi->ObjectsList()->currentText(), "PageControl1 :TPageControl");
        EXPECT_EQ(oi->Path(), "PageControl1");
        EXPECT_EQ(oi->CurrentObject(), form->PageControl1);
        EXPECT_FALSE(oi->SteppedIn());
        // The item is a toggle, so left on it would be switched off by the next round instead of
        // on.
        oi->MenuItem("Auto Refresh")->trigger();
        EXPECT_FALSE(oi->RefreshTimer()->isActive());
        oi->cmClose();
        // QFile::copy does not overwrite, so the next OpenExample would fail with the old copy
        // still there.
        QFile::remove(dir.filePath("plant.txt"));
    }
}

// The timer's own tick, through the event loop, after the object went away.
TEST_F(Inspector, ATimerTickAfterADeletionTouchesNothing) {
    OpenExample("plant.txt");
    TLogicOIForm* oi = OpenInspector();
    ASSERT_TRUE(oi->SelectObject("LogicAnd25 :TLogicAnd"));
    // Short enough for several ticks within the 30 ms wait, which also runs the window's posted
    // return to the root.
    oi->RefreshTimer()->setInterval(5);
    oi->MenuItem("Auto Refresh")->trigger();
    TComponent::Free(Named("LogicAnd25"));
    QTest::qWait(30);
    EXPECT_EQ(oi->Path(), "PageControl1");
    EXPECT_FALSE(Entries(oi).contains("LogicAnd25 :TLogicAnd"));
}

// An entry of the list whose object went away while another was shown leads to the root.
TEST_F(Inspector, AnEntryWhoseObjectIsGoneShowsTheRoot) {
    OpenExample("plant.txt");
    TLogicOIForm* oi = OpenInspector();
    ASSERT_TRUE(oi->SelectObject("LogicAnd25 :TLogicAnd"));
    // The list was filled before this and still has the entry, so selecting it succeeds. The
    // window then finds no such object, goes to the root and rebuilds the list without it.
    TComponent::Free(Named("LogicOr27"));
    ASSERT_TRUE(oi->SelectObject("LogicOr27 :TLogicOr"));
    EXPECT_EQ(oi->Path(), "PageControl1");
    EXPECT_FALSE(Entries(oi).contains("LogicOr27 :TLogicOr"));
}

TEST_F(Inspector, CommandsFollowTheState) {
    OpenExample("plant.txt");
    TLogicOIForm* oi = OpenInspector();
    ASSERT_TRUE(oi->SelectObject("LogicAnd25 :TLogicAnd"));
    EXPECT_TRUE(oi->Button("Delete object")->isEnabled());
    // Insert needs a collection to add to, so it is disabled while an element is shown.
    EXPECT_FALSE(oi->Button("Insert object")->isEnabled());
    EXPECT_TRUE(oi->Button("Bring object to front")->isEnabled());
    ASSERT_TRUE(oi->SelectObject("LogicPanel3 :TPanel"));
    // The font is a part of the panel and no control of its own, so once inside it neither
    // deleting nor restacking applies.
    DoubleClickRow(oi, RowOf(oi, "Font"));
    EXPECT_EQ(oi->Path(), "LogicPanel3.Font");
    EXPECT_NE(RowOf(oi, "Style"), -1);
    EXPECT_FALSE(oi->Button("Delete object")->isEnabled());
    EXPECT_FALSE(oi->Button("Bring object to front")->isEnabled());

    oi->MenuItem("Image Preview")->trigger();
    EXPECT_TRUE(oi->MenuItem("Image Preview")->isChecked());
    oi->MenuItem("Stay On Top")->trigger();
    // Qt hides a window when its flags are changed, so it has to be shown again, with its place in
    // the object kept.
    EXPECT_TRUE(oi->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(oi->isVisible());
    EXPECT_EQ(oi->Path(), "LogicPanel3.Font"); // still where it was
    oi->MenuItem("Stay On Top")->trigger();
    EXPECT_FALSE(oi->windowFlags() & Qt::WindowStaysOnTopHint);

    TestPrompter().ExpectMessage(mbOK);
    // A click on the header opens the About message, which waits for the answer queued before it.
    QTest::mouseClick(oi->HeaderBar(), Qt::LeftButton);
    EXPECT_EQ(TestPrompter().LastQuestion().caption, "About Runtime Object Inspector");
}

// Colours edit by name through the colour dialog, cursors through their list of names; both go
// to the property as numbers.
TEST_F(Inspector, ColoursAndCursorsEditByTheirNames) {
    OpenExample("plant.txt");
    TLogicOIForm* oi = OpenInspector();
    auto* panel = Named<TPanel>("LogicPanel3");
    ASSERT_TRUE(oi->SelectObject("LogicPanel3 :TPanel"));
    ClickRow(oi, RowOf(oi, "Color"));
    auto* edit = qobject_cast<QLineEdit*>(oi->ActiveEditor());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "clWhite");
    // The text cannot be typed; the colour is chosen through the dialog that a double click on the
    // editor opens.
    EXPECT_TRUE(edit->isReadOnly());
    TestPrompter().ExpectColor(QColor(0, 0, 255)); // blue: $00FF0000
    QTest::mouseDClick(edit, Qt::LeftButton);
    EXPECT_EQ(TestPrompter().LastQuestion().kind, TQuestionKind::Color);
    // The dialog changes only the editor's text at first. The panel gets the colour once another
    // row is clicked.
    EXPECT_EQ(edit->text(), "clBlue");
    ClickRow(oi, RowOf(oi, "Left"));
    EXPECT_EQ(panel->Color(), clBlue);
    EXPECT_EQ(oi->CellText(RowOf(oi, "Color"), 2), "clBlue");

    ASSERT_TRUE(oi->SelectObject("LogicAnd25 :TLogicAnd"));
    ClickRow(oi, RowOf(oi, "Cursor"));
    auto* list = qobject_cast<QComboBox*>(oi->ActiveEditor());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 22);
    EXPECT_EQ(list->currentText(), "crDefault");
    // The last of the 22 names, index 21, is expected to be crHandPoint. It is stored as the
    // cursor's number when the row is left.
    list->setCurrentIndex(21);
    ClickRow(oi, RowOf(oi, "Left"));
    EXPECT_EQ(Named<TControl>("LogicAnd25")->Cursor(), crHandPoint);
    EXPECT_EQ(oi->CellText(RowOf(oi, "Cursor"), 2), "crHandPoint");
}

TEST_F(Inspector, EnterStepsInWhenNoEditorIsOpen) {
    OpenExample("plant.txt");
    TLogicOIForm* oi = OpenInspector();
    ASSERT_TRUE(oi->SelectObject("LogicMultiAnyM23 :TLogicMultiMooN"));
    ClickRow(oi, RowOf(oi, "LogicInputs"));
    // The collection's row opens no editor on a single click, so the Return key reaches the grid
    // and steps in as a double click would.
    ASSERT_EQ(oi->ActiveEditor(), nullptr);
    QTest::keyClick(oi->Grid(), Qt::Key_Return);
    EXPECT_EQ(oi->Path(), "LogicMultiAnyM23.LogicInputs");
    EXPECT_EQ(Column(oi, 0), "Item 0|Item 1|Item 2");
}

TEST_F(Inspector, FrontAndBackChangeTheStackingAmongSiblings) {
    OpenExample("plant.txt");
    TLogicOIForm* oi = OpenInspector();
    auto* gate = Named<TControl>("LogicAnd25");
    // A reference to the parent's own list, so each call of place sees the order after the latest
    // change.
    const auto& siblings = gate->Parent()->ControlList();
    auto place = [&] {
        return int(std::find(siblings.begin(), siblings.end(), gate) - siblings.begin());
    };
    ASSERT_TRUE(oi->SelectObject("LogicAnd25 :TLogicAnd"));
    ClickButton(oi, "Bring object to front");
    // The front is the end of the list, since later siblings are drawn over earlier ones.
    EXPECT_EQ(place(), int(siblings.size()) - 1);
    ClickButton(oi, "Send object to back");
    const int back = place();
    EXPECT_LT(back, int(siblings.size()) - 1);
    // The back need not be index 0: siblings that are not windowed may come before it. If the gate
    // lands at index 3, places 0 to 2 must all hold such controls, so no windowed sibling is
    // behind it.
    for (int i = 0; i < back; ++i)
        EXPECT_FALSE(siblings[size_t(i)]->IsWindowed());
}

} // namespace
