/*
 * Tests the main form as a user meets it: its first sheet, the sheet commands, the switch between
 * Design and Run mode, the menus and the title on the drawing. Each fixture test starts with a
 * fresh form that has already been shown, and acts through the form's actions, the tab strip or
 * the title's mouse methods. The results are read from component names, enabled states and
 * captions. Names end in a number from one running counter, so the expected numbers depend on what
 * was created before them. Questions get their answers from TestPrompter, queued before the action
 * that asks.
 */
#include "ApplicationTitle.h"
#include "DiagramClasses.h"
#include "TLogicForm.h"
#include "TLogicTitle.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TPopupMenu.h"
#include "TScrollBox.h"
#include "TTabSheet.h"
#include "TTabStrip.h"
#include "TgcMultiPolyline.h"
#include "TestPrompter.h"

#include <QAction>
#include <QTest>
#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

class LogicForm : public ::testing::Test {
protected:
    // A test body can rely on sheet 1 and its numbers 1 to 4 being taken, because the form is
    // shown here and not in the tests.
    void SetUp() override {
        RegisterDiagramClasses();
        form = std::make_unique<TLogicForm>();
        form->show(); // the first showing builds the first sheet
    }
    // Ends the replaced services while the form still exists, since the fixture's members are
    // destroyed after TearDown.
    void TearDown() override { menuChoice.reset(); }

    // The names come in the order of the component list, and the tests compare them as one joined
    // text, so a changed order fails as well as a changed name.
    QStringList OwnedNames() const {
        QStringList names;
        for (TComponent* c : form->PageControl1->ComponentList()) names << c->Name();
        return names;
    }
    bool Enabled(const char* action) const { return form->Action(action)->isEnabled(); }

    std::unique_ptr<TLogicForm> form;
    std::optional<TDiagramServicesScope> menuChoice;
};

TEST_F(LogicForm, AFreshStartShowsOneSheetMainWithTheTitle) {
    EXPECT_EQ(form->windowTitle(), "Veldrin Executive");
    // One sheet uses four numbers, for the tab, the scroll box, the panel and the polyline. The
    // title carries no number, so five components leave the counter at 4.
    EXPECT_EQ(OwnedNames().join(","), "LogicCounter,TabSheet1,ScrollBox2,LogicPanel3,MultiPolyline4");
    EXPECT_EQ(form->LogicCounter->Count(), 4);
    EXPECT_EQ(form->LogicCounter->Caption(), "New Veldrin Diagram");
    EXPECT_EQ(form->LogicCounter->Version(), "2.28");
    EXPECT_EQ(form->LogicCounter->Parent(), form->CurrentLogicPanel);
    EXPECT_EQ(form->LogicCounter->BoundsRect().topLeft(), QPoint(344, 8));
    EXPECT_EQ(form->CurrentLogicPanel->Name(), "LogicPanel3");
    EXPECT_EQ(form->CurrentScrollBox->Name(), "ScrollBox2");
    ASSERT_NE(form->CurrentMultiPolyline, nullptr);
    EXPECT_EQ(form->CurrentMultiPolyline->Name(), "MultiPolyline4");
    EXPECT_EQ(form->PageControl1->ActivePage()->Caption(), "Main");
    EXPECT_EQ(form->CurrentLogicPanel->BoundsRect(), QRect(0, 0, 2500, 1900));
    EXPECT_EQ(form->CurrentLogicPanel->PopupMenu(), form->PopupMenu1);
    EXPECT_EQ(form->StatusPanelText(1), "Untitled.txt");
    EXPECT_EQ(form->FileName, "Untitled.txt");
    EXPECT_TRUE(Enabled("SheetEditCaption"));
    EXPECT_FALSE(Enabled("SheetDelete"));
}

// The caption stands alone: the application's title is its name, which Qt does not append to
// captions (a display name it would), and the status bar has its two panels of 450 and 50,
// then the sheet's zoom.
TEST_F(LogicForm, CaptionAloneAndStatusPanelsOfTheirWidths) {
    SetApplicationTitle();
    EXPECT_EQ(QGuiApplication::applicationName(), "Veldrin Exec");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Veldrin Exec");
    QGuiApplication::setApplicationName("probe"); // no display name of its own: it follows
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe");
    // The application name belongs to the whole process, so "probe" has to be replaced before the
    // caption check and before other tests run.
    SetApplicationTitle();
    EXPECT_EQ(form->windowTitle(), "Veldrin Executive");

    form->resize(1000, 639);
    // Lets pending layout work finish; otherwise the widths below could still be those from before
    // the resize.
    QCoreApplication::processEvents();
    // Looking at direct children keeps labels nested deeper in the status bar out of the count of
    // three.
    QList<QLabel*> panels = form->statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(panels[0]->width(), 450);
    EXPECT_EQ(panels[1]->width(), 50);
    EXPECT_EQ(panels[1]->text(), "Untitled.txt");
    EXPECT_EQ(panels[2]->width(), 50);
    EXPECT_EQ(panels[2]->text(), "100%");
}

TEST_F(LogicForm, NewSheetTakesTheNextFourNumbersAndBecomesActive) {
    form->Action("SheetNew")->trigger();
    // The first five names are the title and sheet 1 with its numbers 1 to 4, so mid(5) leaves
    // just the new sheet's, numbered 5 to 8.
    EXPECT_EQ(OwnedNames().mid(5).join(","), "TabSheet5,ScrollBox6,LogicPanel7,MultiPolyline8");
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), 1);
    EXPECT_EQ(form->PageControl1->ActivePage()->Caption(), "New");
    EXPECT_EQ(form->CurrentLogicPanel->Name(), "LogicPanel7");
    EXPECT_FALSE(Enabled("SheetEditCaption"));
    EXPECT_TRUE(Enabled("SheetDelete"));

    // A click on the first tab applies the rule again.
    TTabStrip* tabs = form->PageControl1->TabStrip();
    // The click lands in the middle of the first tab's rectangle, so the page change comes through
    // the tab strip as it does for a user. The first sheet can be renamed but not deleted, the
    // reverse of the new one.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->TabRect(0).center());
    EXPECT_EQ(form->CurrentLogicPanel->Name(), "LogicPanel3");
    EXPECT_TRUE(Enabled("SheetEditCaption"));
    EXPECT_FALSE(Enabled("SheetDelete"));
}

TEST_F(LogicForm, ModeSwitchCaptionsAndTooltips) {
    QAction* toggle = form->Action("FileLogicMode");
    QToolButton* button = form->ToolButton("FileLogicMode");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(toggle->text(), "&Run");
    EXPECT_EQ(button->toolTip(), "Press to Run logic");
    toggle->trigger();
    EXPECT_EQ(form->LogicMode, lmRun);
    EXPECT_EQ(toggle->text(), "Design");
    EXPECT_EQ(button->toolTip(), "Press to Design logic");
    toggle->trigger();
    EXPECT_EQ(form->LogicMode, lmDesign);
    // The starting caption was "&Run". After a round trip the ampersand is gone, so a comparison
    // with the starting text would fail here.
    EXPECT_EQ(toggle->text(), "Run");
    EXPECT_EQ(button->toolTip(), "Press to Run logic");
    // The mode's tooltip shows on the tool button while the action's own hint keeps its fixed
    // text. SheetNew, by contrast, has a tooltip that stays put.
    EXPECT_EQ(TLogicForm::ActionHint(toggle), "Hint dynamically set");
    EXPECT_EQ(form->ToolButton("SheetNew")->toolTip(), "Insert new KDG Sheet");
}

TEST_F(LogicForm, RunModeLeavesOnlyTheModeAndHelpCommands) {
    // The second sheet must exist before the switch, because SheetNew is not among the commands
    // left enabled in Run mode, and the delete rule below needs a sheet other than the first.
    form->Action("SheetNew")->trigger();
    form->Action("FileLogicMode")->trigger();
    QStringList enabled;
    for (const QString& name : form->ActionNames())
        if (form->Action(name)->isEnabled()) enabled << name;
    EXPECT_EQ(enabled.join(","),
              "FileLogicMode,FileExport,ViewZoomIn,ViewZoomOut,ViewZoomActual,ViewZoomFit,HelpShow,"
              "HelpAbout,HelpInspectObjects");

    // The active-sheet rule still applies on a sheet change in Run mode.
    form->PageControl1->TabStrip()->Select(0);
    EXPECT_TRUE(Enabled("SheetEditCaption"));
    EXPECT_FALSE(Enabled("SheetDelete"));
    form->PageControl1->TabStrip()->Select(1);
    EXPECT_FALSE(Enabled("SheetEditCaption"));
    EXPECT_TRUE(Enabled("SheetDelete"));
    EXPECT_FALSE(Enabled("FileExit1"));

    // Entering Design mode enables both sheet commands until the next sheet change.
    form->PageControl1->TabStrip()->Select(0);
    form->Action("FileLogicMode")->trigger();
    EXPECT_TRUE(Enabled("SheetEditCaption"));
    EXPECT_TRUE(Enabled("SheetDelete"));
}

TEST_F(LogicForm, ActionsCarryTheirCaptionsHintsAndShortcuts) {
    struct Case {
        const char* name;
        const char* caption;
        const char* hint;
        const char* shortcut;
    };
    const Case cases[] = {
        {"FileOpen1", "&Open...", "Open|Open a file", "Ctrl+O"},
        {"FileSaveAs1", "Save &As...", "Save As|Save current file with different name", "Ctrl+A"},
        {"FileExit1", "E&xit", "Exit|Exit application", "Ctrl+X"},
        {"SheetNew", "&New Sheet", "New Sheet|Create a new logic sheet", "Ctrl+N"},
        {"HelpInspectObjects", "&Inspect logic objects", "Thar be dragons....", "Ctrl+Alt+I"},
        {"LogicAddAnyM", "Add &Voting MooN (any M inputs)",
         "Add a VOTING MooN gate (Any M out of N inputs)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* a = form->Action(c.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), c.caption);
        EXPECT_EQ(TLogicForm::ActionHint(a), c.hint);
        EXPECT_EQ(a->shortcut().toString(), c.shortcut);
        // The status tip is the part of the hint after the last bar: "Open|Open a file" gives
        // "Open a file". A hint without a bar, such as that of HelpInspectObjects, is used whole.
        EXPECT_EQ(a->statusTip(), QString(c.hint).section('|', -1));
    }
    // the table's, FileExport, FileRecover, the six of the Edit menu and the four of View
    EXPECT_EQ(form->ActionNames().size(), 40);
    // The sheet menu's Cut shows Ctrl+X but leaves the key to Exit.
    EXPECT_EQ(form->PopupMenu1->Items(0)->shortcut().toString(), "Ctrl+X");
    EXPECT_EQ(form->PopupMenu1->Items(0)->shortcutContext(), Qt::WidgetShortcut);
    QStringList fileMenu;
    // Separators have no text of their own, so a dash stands for each and the joined string checks
    // the grouping too.
    for (QAction* a : form->MainMenu(0)->actions()) fileMenu << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(fileMenu.join(","),
              "&New...,&Open...,&Save,Save &As...,-,&Run,-,&Print...,E&xport sheet...,-,"
              "Recent &files,Reco&ver unsaved diagram,-,E&xit");
}

TEST_F(LogicForm, TitleDragsWithoutSnapAndEditsItsCaptionInBothModes) {
    TLogicTitle* title = form->LogicCounter;
    // Round 0 runs in Design mode; the trigger at the end of the loop makes round 1 run in Run
    // mode.
    for (int round = 0; round < 2; ++round) {
        const QPoint start = title->BoundsRect().topLeft();
        // The coordinates are relative to the title, not the panel. From its start at (344, 8) the
        // title goes to (350, 10) in round 0 and (356, 12) in round 1.
        title->MouseDown(mbLeft, ssLeft, 10, 5);
        title->MouseMove(ssLeft, 13, 6);
        title->MouseUp(mbLeft, 0, 13, 6);
        // The move runs on the drag and once more on release: 3 + 3 right, 1 + 1 down.
        EXPECT_EQ(title->BoundsRect().topLeft(), start + QPoint(6, 2));

        TestPrompter().ExpectInput(round == 0 ? "Pump station" : "Interlocks");
        // A real popup menu would wait for the user, so PopupExec is replaced by a function that
        // picks the first item at once. In round 1, emplace ends the scope left from round 0
        // before it sets up the new one.
        menuChoice.emplace(ChangedServices([](TDiagramServices& s) {
            s.PopupExec = [](TPopupMenu* menu, const QPoint&) { return menu->Items(0); };
        }));
        title->TitleMenu()->Popup(QPoint());
        EXPECT_EQ(TestPrompter().LastQuestion().caption, "Description Editor");
        EXPECT_EQ(TestPrompter().LastQuestion().prompt, "Enter new description for LogicCounter");
        EXPECT_EQ(title->Caption(), round == 0 ? "Pump station" : "Interlocks");
        form->Action("FileLogicMode")->trigger();
    }
}

TEST_F(LogicForm, InspectorAsksFirst) {
    // Cancel is one of the two buttons offered; the other is Ignore. The test covers the question
    // itself and goes no further.
    TestPrompter().ExpectMessage(mbCancel);
    form->Action("HelpInspectObjects")->trigger();
    const TQuestion& q = TestPrompter().LastQuestion();
    EXPECT_EQ(q.prompt, "Here be dragons...");
    EXPECT_EQ(q.caption, "Warning");
    EXPECT_EQ(q.type, mtWarning);
    EXPECT_EQ(q.buttons, TMsgDlgButtons(mbCancel | mbIgnore));
}

TEST_F(LogicForm, ExitClosesWithoutAsking) {
    form->Action("FileExit1")->trigger();
    EXPECT_FALSE(form->isVisible());
}

} // namespace
