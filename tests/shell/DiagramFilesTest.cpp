/*
 * Runs the window's New, Open, Save and Save As and checks what they leave in the files, the
 * component list and the layout. Dialog answers are given to TestPrompter before the command that
 * asks for them. Most broken inputs are made by saving a good diagram and editing its text, or by
 * writing a short text by hand. Round trips compare whole files byte for byte, so a change in
 * property order, indentation or line ends fails them too.
 */
#include "CommandRunner.h"
#include "DiagramFilesFixture.h"
#include "TLogicLine.h"
#include "TPolyPoints.h"
#include "TLogicTitle.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TScrollBox.h"
#include "TSignalNode.h"
#include "TTabSheet.h"
#include "TTabStrip.h"
#include "TestPrompter.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// The helpers trigger the window's own actions, so the tests cover the way from the command to the
// file, not the reader or writer alone.
class DiagramFiles : public DiagramFilesFixture {
protected:
    // Keeps the order of ComponentList, so a comparison of the joined names checks creation and
    // loading order as well as the names.
    QStringList OwnedNames() const {
        QStringList names;
        for (TComponent* c : form->PageControl1->ComponentList()) names << c->Name();
        return names;
    }
    void SaveAs(const QString& path) {
        TestPrompter().ExpectSaveFile(path);
        // RunCommand returns whether the command succeeded; a save that reports an error gives
        // false, as AFailedSaveReportsAndKeepsThePreviousFile shows.
        EXPECT_TRUE(RunCommand([&] { form->Action("FileSaveAs1")->trigger(); }));
    }
    // Checks nothing itself: a caller that depends on the open must compare FileName or the
    // contents afterwards.
    void Open(const QString& path) {
        TestPrompter().ExpectOpenFile(path);
        form->Action("FileOpen1")->trigger();
    }
    // The diagram a failed open leaves: one sheet "Main" with a fresh title.
    void ExpectFreshDiagram() {
        EXPECT_EQ(form->FileName, "Untitled.txt");
        // The page count is asserted before ActivePage is used. A failed assertion leaves this
        // helper only, and the calling test goes on.
        ASSERT_EQ(form->PageControl1->PageCount(), 1);
        EXPECT_EQ(form->PageControl1->ActivePage()->Caption(), "Main");
        ASSERT_NE(form->LogicCounter, nullptr);
        EXPECT_EQ(form->LogicCounter->Parent(), form->CurrentLogicPanel);
        // One number runs through all the names of a sheet: TabSheet1, ScrollBox2, LogicPanel3,
        // MultiPolyline4. A 3 here therefore means that numbering started afresh.
        EXPECT_EQ(form->CurrentLogicPanel->Name(), "LogicPanel3");
    }
};

TEST_F(DiagramFiles, SaveWritesTheTextAndItsBinaryCopyAndOpenRestoresThem) {
    // The first sheet used the numbers 1 to 4 and this one takes 5 to 8, which is why the saved
    // title must hold Count = 8.
    form->Action("SheetNew")->trigger();
    const QString path = Path("plant.txt");
    SaveAs(path);
    EXPECT_EQ(form->StatusPanelText(1), "plant.txt");
    const QByteArray text = Read(path);
    EXPECT_TRUE(text.startsWith("object PageControl1: TPageControl\r\n"));
    EXPECT_TRUE(text.contains("  Font.Name = 'MS Sans Serif'\r\n  Font.Style = []\r\n  ParentFont = False\r\n"));
    EXPECT_TRUE(text.contains("PopupMenu = LogicForm.PopupMenu1\r\n"));
    EXPECT_TRUE(text.contains("object LogicCounter: TLogicTitle\r\n"));
    EXPECT_TRUE(text.contains("Count = 8\r\n"));
    EXPECT_TRUE(text.contains("Version = '2.28'\r\n"));
    // The binary copy lies beside the text file under a fixed name, not one derived from
    // plant.txt.
    const QByteArray copy = Read(Path("SavedLogic.kdg"));
    ASSERT_FALSE(copy.isEmpty());
    // The cast matters where char is signed: the byte 0xFF would otherwise compare as -1.
    EXPECT_EQ(uint8_t(copy[0]), 0xFF);
    EXPECT_TRUE(copy.contains("TPAGECONTROL"));

    TestPrompter().ExpectMessage(mbNo);
    form->Action("FileNew")->trigger();
    // New drops the second sheet and numbers from 1 again, so the two sheets found after the next
    // open must come from the file.
    EXPECT_EQ(OwnedNames().join(","), "LogicCounter,TabSheet1,ScrollBox2,LogicPanel3,MultiPolyline4");

    Open(path);
    EXPECT_EQ(form->FileName, path);
    EXPECT_EQ(form->PageControl1->PageCount(), 2);
    ASSERT_NE(form->LogicCounter, nullptr);
    EXPECT_EQ(form->LogicCounter->Count(), 8);
    // The restored count of 8 gives 9 as the next number. The count is set to 8 again before
    // saving, so asking for a name here cannot alter the saved text.
    EXPECT_EQ(form->NextComponentName("TabSheet"), "TabSheet9");
    EXPECT_FALSE(QFile::exists(Path("SavedLogicTemp.kdg")));
    // Saving again writes the same bytes.
    form->LogicCounter->SetCount(8);
    // FileName is already a real path, so Save needs no file dialog and none is expected.
    form->Action("FileSave1")->trigger();
    EXPECT_EQ(Read(path), text);

    // The binary copy opens through "All Files" and gives the same diagram.
    Open(Path("SavedLogic.kdg"));
    EXPECT_EQ(form->PageControl1->PageCount(), 2);
    EXPECT_EQ(form->LogicCounter->Count(), 8);
}

// The example plant holds every element kind, two-input and n-input gates with inverted
// inputs and outputs, prioritised lines, connectors across two sheets with priorities, a
// description and a resized panel.
TEST_F(DiagramFiles, ADiagramOfEveryKindSavesReopensAndSavesAgainToTheSameTextAndStates) {
    const QByteArray original = Read(QDir(VELDRIN_EXAMPLES_DIR).filePath("plant.txt"));
    // Guards the example itself: if a kind or property were dropped from plant.txt, the round trip
    // would still pass but prove less.
    for (const char* part :
         {"TLogicInput", "OneShot = True", "TLogicNot", "TLogicOneShot", "TLogicDelay", "DelayType = dtOn",
          "TLogicSetReset", "TLogicAnd", "Invert2 = True", "TLogicOr",
          "TLogicMultiAnd", "TLogicMultiOr", "TLogicMultiMooN", "Invert = True",
          "InvertOut = True", "TLogicConnSource", "TLogicConnSink", "Priority = 0",
          "Priority = 1", "TLogicDescription", "Caption = 'Remote'", "Width = 1200"})
        ASSERT_TRUE(original.contains(part)) << part;
    Write(Path("plant.txt"), original); // a copy in the test's folder

    // Gives one string such as "A=1 B=0" for the signal nodes in component order, so a lost node,
    // a changed order and a different output all show in one comparison.
    auto states = [&] {
        QStringList s;
        for (TComponent* c : form->PageControl1->ComponentList())
            if (auto* node = dynamic_cast<TSignalNode*>(c))
                s << c->Name() + "=" + (node->Output() ? "1" : "0");
        return s.join(" ");
    };
    Open(Path("plant.txt"));
    ASSERT_EQ(form->FileName, Path("plant.txt"));
    // The states after the first load are the reference; no fixed values are expected, only that
    // saving and reopening does not change them.
    const QString loaded = states();
    SaveAs(Path("again.txt"));
    // Comparing with the example, not with an earlier save, shows that the first load lost nothing
    // either.
    EXPECT_EQ(Read(Path("again.txt")), original);
    Open(Path("again.txt"));
    EXPECT_EQ(states(), loaded);
    EXPECT_EQ(form->PageControl1->PageCount(), 2);
    // A third file catches changes that appear only when a diagram written by this program is
    // loaded and saved once more.
    SaveAs(Path("third.txt"));
    EXPECT_EQ(Read(Path("third.txt")), original);
}

TEST_F(DiagramFiles, AnAddedLineIsSavedUnderItsHostAndReopenedWhole) {
    form->Action("LogicAddLine")->trigger();
    SaveAs(Path("line.txt"));
    const QByteArray text = Read(Path("line.txt"));
    // Each level indents by two spaces: sheet 2, scroll box 4, panel 6, MultiPolyline4 8, and so
    // 10 for the line. The indentation thus proves that the line is saved as a child of its host.
    EXPECT_TRUE(text.contains("          object LogicLine5: TLogicLine\r\n"
                              "            Host = MultiPolyline4\r\n"
                              "            PolyPoints = <\r\n"
                              "              item\r\n                X = 50\r\n                Y = 50\r\n"
                              "              end\r\n"
                              "              item\r\n                X = 100\r\n                Y = 50\r\n"
                              "              end>\r\n"
                              "          end\r\n"))
        << text.toStdString();
    // The sheet used four numbers and the line took the fifth.
    EXPECT_TRUE(text.contains("Count = 5\r\n"));

    // A line whose source is missing from the file loads without a source.
    QByteArray orphan = text;
    orphan.replace("              end>\r\n          end\r\n",
                   "              end>\r\n            LogicInputSource = LogicInput77\r\n"
                   "          end\r\n");
    // If the saved layout changed, replace would find nothing and the orphan case would merely
    // repeat line.txt; this stops the test instead.
    ASSERT_NE(orphan, text);
    Write(Path("orphan.txt"), orphan);
    for (const char* file : {"line.txt", "orphan.txt"}) {
        SCOPED_TRACE(file);
        Open(Path(file));
        EXPECT_EQ(form->FileName, Path(file));
        auto* line = dynamic_cast<TLogicLine*>(form->PageControl1->FindComponent("LogicLine5"));
        // The cast gives null both for a missing component and for one of another class, so this
        // must come before the line is used.
        ASSERT_NE(line, nullptr);
        // The host is stored as a name and must come back as a reference to the object loaded with
        // it.
        EXPECT_EQ(line->Host(), form->CurrentMultiPolyline);
        ASSERT_EQ(line->PolyPoints()->Count(), 2);
        EXPECT_EQ(line->PolyPoints()->Point(1)->Pos(), QPoint(100, 50));
        // An unknown name such as LogicInput77 is no error: the open succeeds and the source stays
        // null.
        EXPECT_EQ(line->LogicInputSource(), nullptr);
        EXPECT_EQ(form->LogicCounter->Count(), 5);
        EXPECT_EQ(form->NextComponentName("LogicLine"), "LogicLine6");
    }
}

TEST_F(DiagramFiles, FailedOpensShowTheirMessageAndLeaveAFreshDiagram) {
    SaveAs(Path("good.txt"));
    QByteArray text = Read(Path("good.txt"));
    // The text is valid, yet the open fails: the upper-case ending is not taken for a text
    // diagram, so the bytes are read as a binary stream.
    Write(Path("upper.TXT"), text);
    QByteArray badProperty = text;
    // The syntax stays correct, so the text converts and the failure comes only when the property
    // is set on TabSheet1. That is why its message has another prefix than a syntax error.
    badProperty.replace("  Caption = 'Main'\r\n", "  Caption = 'Main'\r\n  Colour = 3\r\n");
    Write(Path("property.txt"), badProperty);
    // A property without a value fails earlier, while the text is being parsed.
    Write(Path("syntax.txt"), "object PageControl1: TPageControl\r\n  Left = \r\n");

    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"upper.TXT", "Invalid stream format"},
        {"property.txt",
         "Error reading veldrin file: Error reading TabSheet1.Colour: Property Colour does not exist"},
        {"missing.txt", "Error reading logic file: Cannot open file"},
    };
    // The cases share one window, so each open also starts from what the failure before it left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TestPrompter().ExpectOpenFile(Path(c.file));
        TestPrompter().ExpectMessage(mbAbort);
        form->Action("FileOpen1")->trigger();
        const TQuestion& q = TestPrompter().LastQuestion();
        // Only the start is compared, which leaves the path and the system's reason in the missing
        // file's message open.
        EXPECT_TRUE(q.prompt.startsWith(c.message)) << q.prompt.toStdString();
        EXPECT_EQ(q.type, mtError);
        EXPECT_EQ(q.buttons, TMsgDlgButtons(mbAbort));
        ExpectFreshDiagram();
        EXPECT_FALSE(QFile::exists(Path("SavedLogicTemp.kdg")));
    }
    TestPrompter().ExpectOpenFile(Path("syntax.txt"));
    TestPrompter().ExpectMessage(mbAbort);
    form->Action("FileOpen1")->trigger();
    EXPECT_TRUE(TestPrompter().LastQuestion().prompt.startsWith("Error reading logic file: "));

    // After a failed open the sheet references still follow the sheet shown.
    form->Action("SheetNew")->trigger();
    form->PageControl1->SetActivePageIndex(0);
    // The handler that makes the sheet references follow the active page is called directly.
    // LogicPanel3 belongs to the first sheet; the added one has a panel with a higher number.
    form->PageControl1Change();
    EXPECT_EQ(form->CurrentLogicPanel->Name(), "LogicPanel3");
}

TEST_F(DiagramFiles, ADiagramWithoutTitleSaysSoAndNewNamesStayUnique) {
    SaveAs(Path("titled.txt"));
    QByteArray text = Read(Path("titled.txt"));
    // Cuts from the title's object line through the next end. The title must hold no nested
    // object, because a deeper indented end also contains these eight spaces and would match
    // first.
    const int start = text.indexOf("        object LogicCounter: TLogicTitle");
    const int end = text.indexOf("        end\r\n", start) + int(strlen("        end\r\n"));
    // A title that was not found gives -1, and the cut would then hit other text.
    ASSERT_GT(start, 0);
    text.remove(start, end - start);
    Write(Path("untitled.txt"), text);

    TestPrompter().ExpectOpenFile(Path("untitled.txt"));
    // A missing title brings a notice with OK, not the abort box of a failed open: the diagram
    // stays loaded.
    TestPrompter().ExpectMessage(mbOK);
    form->Action("FileOpen1")->trigger();
    EXPECT_EQ(TestPrompter().LastQuestion().prompt, "LogicCounter not restored.");
    EXPECT_EQ(form->LogicCounter, nullptr);
    form->Action("SheetNew")->trigger();
    // Without a counter the new sheet still gets 5 to 8, clear of the loaded names 1 to 4.
    EXPECT_EQ(OwnedNames().join(","),
              "TabSheet1,ScrollBox2,LogicPanel3,MultiPolyline4,"
              "TabSheet5,ScrollBox6,LogicPanel7,MultiPolyline8");
}

TEST_F(DiagramFiles, SaveWithoutANameAsksAndCancellingWritesNothing) {
    // Untitled.txt counts as no name, so plain Save asks for one.
    TestPrompter().ExpectCancel(TQuestionKind::SaveFile);
    form->Action("FileSave1")->trigger();
    EXPECT_EQ(form->FileName, "Untitled.txt");
    // The folder must hold no file at all, which covers the binary copy as well as the text.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DiagramFiles, AFailedSaveReportsAndKeepsThePreviousFile) {
    const QString path = Path("kept.txt");
    SaveAs(path);
    const QByteArray before = Read(path);
    // Makes the window's diagram differ from kept.txt, so a write to the old file would show in
    // the final comparison.
    form->Action("SheetNew")->trigger();
    // A folder where the text file should go makes the save fail.
    QDir(dir.path()).mkdir("blocked.txt");
    TestPrompter().ExpectSaveFile(Path("blocked.txt"));
    TestPrompter().ExpectMessage(mbOK);
    EXPECT_FALSE(RunCommand([&] { form->FileSaveAs1Execute(); }));
    EXPECT_TRUE(TestPrompter().LastQuestion().prompt.startsWith("Cannot create file"));
    // The failure leaves the unsaved diagram in the window, second sheet included.
    EXPECT_EQ(form->PageControl1->PageCount(), 2);
    EXPECT_EQ(Read(path), before);
}

} // namespace

namespace {

// The page control fills the window's client area after Open, New and a failed open's
// recovery, whatever size the window has and whatever size the file holds.
TEST_F(DiagramFiles, ThePagesFillTheWindowAfterOpenNewAndAFailedOpen) {
    const QString plant = Path("plant.txt");
    ASSERT_TRUE(QFile::copy(QDir(VELDRIN_EXAMPLES_DIR).filePath("plant.txt"), plant));
    Write(Path("broken.txt"), "object PageControl1: TPageControl\r\n  Left = \r\n");
    // Larger than the 781 x 567 the file holds, so a page control that kept the file's size would
    // be noticed.
    form->resize(1100, 900);
    // Lets the window lay itself out before its client area is measured.
    QCoreApplication::processEvents();
    const QRect client = form->centralWidget()->rect();
    // Stops the test if the window did not get its size, since the later checks could then pass by
    // chance.
    ASSERT_GT(client.width(), 1000);

    struct TCase {
        const char* name;
        std::function<void()> command;
    };
    const TCase cases[] = {
        {"open", [&] { Open(plant); }},
        {"new",
         [&] {
             TestPrompter().ExpectMessage(mbNo);
             form->Action("FileNew")->trigger();
         }},
        {"failed open",
         [&] {
             TestPrompter().ExpectOpenFile(Path("broken.txt"));
             TestPrompter().ExpectMessage(mbAbort);
             form->Action("FileOpen1")->trigger();
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(plant); // the file's own size first: 781 x 567
        // Puts the page control at the file's size just before the command, so a command that
        // resizes nothing fails.
        form->PageControl1->SetBounds(0, 0, 781, 567);
        c.command();
        // Checked before events are processed: the command itself must set the size. The control's
        // own bounds and the widget's geometry have to agree.
        EXPECT_EQ(form->PageControl1->BoundsRect(), client);
        EXPECT_EQ(form->PageControl1->geometry(), client);
        // Down to the sheet shown and its scroll box, once the window has laid itself out.
        QCoreApplication::processEvents();
        TTabSheet* sheet = form->PageControl1->ActivePage();
        const int tabs = form->PageControl1->TabStrip()->height();
        EXPECT_EQ(form->PageControl1->TabStrip()->geometry(), QRect(0, 0, client.width(), tabs));
        // The sheet gets what the tab strip leaves: with a client 800 high and a strip of 25 it
        // starts at 25 and is 775 high.
        EXPECT_EQ(sheet->geometry(), QRect(0, tabs, client.width(), client.height() - tabs));
        EXPECT_GT(sheet->width(), 1000);
        EXPECT_EQ(form->CurrentScrollBox->size(), sheet->size());
    }
}

// A sheet gets its scroll area and bars when it is first shown: a diagram of many sheets makes
// them for the one shown only. Until then the positions the file gave are kept, saved as they
// were, and applied when the user opens the sheet.
TEST_F(DiagramFiles, SheetsGetTheirScrollBarsWhenFirstShownWithThePositionsTheFileGave) {
    QByteArray text = "object PageControl1: TPageControl\r\n  ActivePage = TabSheet1\r\n";
    // Positions differ per sheet, so mixed-up ones show: 30 and 40, then 60 and 80, then 90 and
    // 120. The panels of 2500 x 1900 exceed the 800 x 600 window and give the bars room to reach
    // them.
    for (int i = 1; i <= 3; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "  object TabSheet" + n + ": TTabSheet\r\n    Caption = 'S" + n + "'\r\n"
                "    object ScrollBox" + n + ": TScrollBox\r\n      Align = alClient\r\n"
                "      HorzScrollBar.Position = " + QByteArray::number(i * 30) + "\r\n"
                "      VertScrollBar.Position = " + QByteArray::number(i * 40) + "\r\n"
                "      object LogicPanel" + n + ": TPanel\r\n        Width = 2500\r\n"
                "        Height = 1900\r\n      end\r\n    end\r\n  end\r\n";
    }
    text += "end\r\n";
    Write(Path("three.txt"), text);
    form->resize(800, 600);
    TestPrompter().ExpectOpenFile(Path("three.txt"));
    TestPrompter().ExpectMessage(mbOK); // the file has no title
    form->Action("FileOpen1")->trigger();
    QCoreApplication::processEvents();
    auto box = [&](int i) {
        return dynamic_cast<TScrollBox*>(form->PageControl1->FindComponent(QString("ScrollBox%1").arg(i)));
    };
    // Looks for the child widget itself, so the check does not rest on what ScrollArea() returns.
    auto hasArea = [&](int i) { return box(i)->findChild<QScrollArea*>() != nullptr; };
    // FindComponent or the cast may give null, so all three boxes are checked before any is used.
    ASSERT_TRUE(box(1) && box(2) && box(3));
    EXPECT_TRUE(hasArea(1));
    EXPECT_FALSE(hasArea(2));
    EXPECT_FALSE(hasArea(3));
    EXPECT_EQ(box(1)->ScrollArea()->verticalScrollBar()->value(), 40);
    // A sheet never shown answers from what the file gave.
    EXPECT_EQ(box(2)->VertScrollBar()->Position(), 80);
    // The visible area must start at both stored positions although no scroll bars exist yet.
    EXPECT_EQ(box(2)->VisibleRect().topLeft(), QPoint(60, 80));

    TTabStrip* strip = form->PageControl1->TabStrip();
    // A real click on the second tab, index 1, takes the same way as a user opening the sheet.
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->TabRect(1).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), 1);
    ASSERT_TRUE(hasArea(2));
    QScrollArea* area = box(2)->ScrollArea();
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(area->horizontalScrollBar()->value(), 60);
    EXPECT_EQ(area->verticalScrollBar()->value(), 80);
    // The panel created before the scroll area existed must now be shown through it, so the area
    // has to hold the box's client widget.
    EXPECT_EQ(area->widget(), box(2)->ClientWidget());
    EXPECT_TRUE(static_cast<TControl*>(form->PageControl1->FindComponent("LogicPanel2"))->isVisible());
    EXPECT_FALSE(hasArea(3));

    SaveAs(Path("again.txt"));
    const QByteArray saved = Read(Path("again.txt"));
    // Sheet 3 was never opened, so 90 and 120 can only come from the kept positions, not from
    // scroll bars.
    EXPECT_TRUE(saved.contains("HorzScrollBar.Position = 90\r\n      VertScrollBar.Position = 120"))
        << saved.constData();
}

} // namespace
