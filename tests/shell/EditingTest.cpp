// Undo and redo of design edits, and cut, copy and paste of elements, as a user does them: keys
// and menu commands go to the window; what is checked is what Save writes.
#include "DiagramFragment.h"
#include "SheetSelection.h"
#include "BinaryStream.h"
#include "TComponentStreamer.h"
#include "TDiagramHistory.h"
#include "TLogicElement.h"
#include "TLogicForm.h"
#include "TLogicInput.h"
#include "TLogicLine.h"
#include "TLogicMultiGate.h"
#include "TLogicTitle.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TPolyPoint.h"
#include "TPolyPoints.h"
#include "TPopupMenu.h"
#include "TTabSheet.h"
#include "TestPrompter.h"
#include "TgcMultiPolyline.h"
#include "TmoLogicInput.h"
#include "TmoLogicInputs.h"
#include "WindowWithScriptedMenus.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

class Editing : public WindowWithScriptedMenus {
public: // the table of edits below drives the window through these
    void SetUp() override {
        WindowWithScriptedMenus::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    TPanel* Panel() const { return form->CurrentLogicPanel; }
    QUndoStack& Stack() const { return *form->History()->Stack(); }
    template <class T = TLogicElement>
    T* Place(const char* action, const QString& base, int x, int y) {
        form->Action(action)->trigger();
        T* element = Newest<T>(base);
        if (!element) return nullptr;
        element->SetBounds(x, y, element->Width(), element->Height());
        if (auto* logic = dynamic_cast<TLogicElement*>(element)) logic->BroadcastOutputPosition();
        form->CheckModified(); // the placement is one step
        return element;
    }
    // A switch feeding an AND whose output feeds a NOT; the switch is on.
    void BuildChain() {
        input = Place<TLogicInput>("LogicAddInput", "LogicInput", 40, 60);
        gate = Place("LogicAddAnd", "LogicMultiAnd", 160, 50);
        inverter = Place("LogicAddNot", "LogicNot", 300, 60);
        ASSERT_TRUE(input && gate && inverter);
        Feed(gate, OutputLine(input));
        Feed(inverter, OutputLine(gate));
        form->CheckModified();
        SwitchMode();
        input->Toggle();
        SwitchMode();
        form->CheckModified();
    }
    // Binds the line to the element's first free input: an n-input gate gets a new one.
    static void Feed(TLogicElement* element, TLogicLine* line) {
        if (auto* multi = dynamic_cast<TLogicMultiGate*>(element))
            multi->LogicInputs()->Add()->SetLogicInputSource(line);
        else
            element->SetInputSource(0, line);
    }
    template <class T = TControl> T* NewestOf(const QString& base) const { return Newest<T>(base); }
    // The line an element's own placement gave its output.
    TLogicLine* OutputLine(const TLogicElement* element) const {
        for (TPolyLine* line : form->CurrentMultiPolyline->Lines())
            if (auto* logic = dynamic_cast<TLogicLine*>(line);
                logic && logic->LogicInputSource() == element)
                return logic;
        return nullptr;
    }
    void SwitchMode() { form->Action("FileLogicMode")->trigger(); }

    // The file Save writes, as a string (a failed comparison shows the lines that differ).
    std::string Save(const QString& name) {
        TestPrompter().ExpectSaveFile(dir.filePath(name));
        form->Action("FileSaveAs1")->trigger();
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
    // Every element's and line's output, by name.
    std::map<QString, bool> Outputs() const {
        std::map<QString, bool> outputs;
        for (TComponent* c : form->PageControl1->ComponentList())
            if (auto* node = dynamic_cast<TSignalNode*>(c)) outputs[c->Name()] = node->Output();
        return outputs;
    }
    QWindow* Window() const { return form->windowHandle(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        QTest::keyClick(Window(), key, mods);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QPoint InWindow(const QPoint& onSheet) const { return Panel()->mapTo(form.get(), onSheet); }
    void Drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mousePress(Window(), Qt::LeftButton, mods, InWindow(from));
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(Window(), InWindow(from + (to - from) * i / 4));
        QTest::mouseRelease(Window(), Qt::LeftButton, mods, InWindow(to));
        QCoreApplication::processEvents();
    }
    static QPoint Centre(const TControl* c) { return c->geometry().center(); }
    void SelectAll() { form->Action("EditSelectAll")->trigger(); }
    void PutOnClipboard(const QByteArray& text) {
        auto* data = new QMimeData;
        data->setText(QString::fromUtf8(text));
        QGuiApplication::clipboard()->setMimeData(data);
    }

    QTemporaryDir dir;
    TLogicInput* input = nullptr;
    TLogicElement* gate = nullptr;
    TLogicElement* inverter = nullptr;
};

// --- undo and redo ------------------------------------------------------------------------------

struct EditCase {
    const char* name;
    std::function<void(Editing&, TLogicForm&)> edit;
    // What the diagram needs besides the chain, before it is saved.
    std::function<void(Editing&, TLogicForm&)> setUp = {};
};

class UndoOfEachEdit : public Editing, public ::testing::WithParamInterface<EditCase> {
public:
    // The fixture's chain, for the table's edits.
    TLogicInput* Input() const { return input; }
    TLogicElement* Gate() const { return gate; }
    TLogicElement* Inverter() const { return inverter; }
    TLogicLine* LineOf(const TLogicElement* e) const { return OutputLine(e); }
    template <class T = TLogicElement>
    T* PlaceNew(const char* action, const QString& base, int x, int y) {
        return Place<T>(action, base, x, y);
    }
};

// Save, edit, undo (Ctrl+Z), save again: the same bytes, and every signal as it was. Redo
// (Ctrl+Y, or Ctrl+Shift+Z) then gives the edited diagram's bytes again.
TEST_P(UndoOfEachEdit, UndoRestoresTheSavedFileByteForByte) {
    BuildChain();
    if (GetParam().setUp) GetParam().setUp(*this, *form);
    QCoreApplication::processEvents(); // a new sheet takes its size once shown
    form->CheckModified();
    const std::string before = Save("before.txt");
    ASSERT_FALSE(before.empty());
    const auto outputsBefore = Outputs();
    const int steps = Stack().count();

    GetParam().edit(*this, *form);
    QCoreApplication::processEvents();
    form->CheckModified();
    ASSERT_EQ(Stack().count(), steps + 1) << "one edit, one step";
    const std::string edited = Save("edited.txt");
    ASSERT_NE(edited, before) << "the edit changes the file";
    const auto outputsEdited = Outputs();

    Key(Qt::Key_Z);
    EXPECT_EQ(Save("undone.txt"), before);
    EXPECT_EQ(Outputs(), outputsBefore);
    EXPECT_FALSE(form->Modified());

    Key(Qt::Key_Y);
    EXPECT_EQ(Save("redone.txt"), edited);
    EXPECT_EQ(Outputs(), outputsEdited);
    Key(Qt::Key_Z);
    EXPECT_EQ(Save("undone2.txt"), before);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // the other redo key
    EXPECT_EQ(Save("redone2.txt"), edited);
    EXPECT_EQ(Outputs(), outputsEdited);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UndoOfEachEdit,
    ::testing::Values(
        EditCase{"PlaceAnElementWithItsLine",
                 [](Editing& t, TLogicForm&) {
                     static_cast<UndoOfEachEdit&>(t).PlaceNew("LogicAddOr", "LogicMultiOr", 400,
                                                              200);
                 }},
        EditCase{"DragAnElement",
                 [](Editing& t, TLogicForm&) {
                     auto& u = static_cast<UndoOfEachEdit&>(t);
                     const QPoint c = u.Gate()->geometry().center();
                     u.Drag(c, c + QPoint(40, 30));
                 }},
        EditCase{"DeleteAnElementByItsCommand",
                 [](Editing& t, TLogicForm&) {
                     static_cast<UndoOfEachEdit&>(t).Gate()->DeleteLogicElementClick();
                 }},
        EditCase{"DeleteTheSwitchThatIsOn",
                 [](Editing& t, TLogicForm& f) {
                     auto& u = static_cast<UndoOfEachEdit&>(t);
                     f.Selection()->Select(u.Input());
                     f.Selection()->Select(u.Inverter());
                     u.Key(Qt::Key_Delete, Qt::NoModifier);
                 }},
        EditCase{"InvertAnOutput",
                 [](Editing& t, TLogicForm&) {
                     static_cast<UndoOfEachEdit&>(t).Gate()->InvertOutputClick();
                 }},
        EditCase{"InvertAnInput",
                 [](Editing& t, TLogicForm&) {
                     static_cast<UndoOfEachEdit&>(t).Gate()->InvertInputClick(0);
                 }},
        EditCase{"DisconnectAnInput",
                 [](Editing& t, TLogicForm&) {
                     static_cast<UndoOfEachEdit&>(t).Inverter()->DisconnectInputClick(0);
                 }},
        EditCase{"ConnectAnInput",
                 [](Editing& t, TLogicForm&) {
                     auto& u = static_cast<UndoOfEachEdit&>(t);
                     Editing::Feed(u.Gate(), u.LineOf(u.NewestOf<TLogicElement>("LogicInput")));
                 },
                 [](Editing& t, TLogicForm&) {
                     static_cast<UndoOfEachEdit&>(t).PlaceNew("LogicAddInput", "LogicInput", 40,
                                                              200);
                 }},
        EditCase{"AddAndMoveALineVertex",
                 [](Editing& t, TLogicForm&) {
                     auto* line = static_cast<UndoOfEachEdit&>(t).LineOf(
                         static_cast<UndoOfEachEdit&>(t).Gate());
                     line->InsertPoint(0, 250, 120, false);
                 }},
        EditCase{"GiveALineAPriority",
                 [](Editing& t, TLogicForm&) {
                     static_cast<UndoOfEachEdit&>(t)
                         .LineOf(static_cast<UndoOfEachEdit&>(t).Input())
                         ->ChangePriority(1);
                 }},
        EditCase{"ChangeAHint",
                 [](Editing& t, TLogicForm&) {
                     TestPrompter().ExpectInput("pump running");
                     static_cast<UndoOfEachEdit&>(t).Gate()->ChangeHintClick();
                 }},
        EditCase{"AddASheet", [](Editing&, TLogicForm& f) { f.Action("SheetNew")->trigger(); }},
        EditCase{"RenameTheSheet",
                 [](Editing&, TLogicForm& f) {
                     TestPrompter().ExpectInput("Pumps");
                     f.Action("SheetRename")->trigger();
                 }},
        EditCase{"DeleteASheetWithElements",
                 [](Editing&, TLogicForm& f) {
                     TestPrompter().ExpectMessage(mbYes);
                     f.Action("SheetDelete")->trigger();
                 },
                 [](Editing& t, TLogicForm& f) {
                     f.Action("SheetNew")->trigger();
                     auto& u = static_cast<UndoOfEachEdit&>(t);
                     auto* a = u.PlaceNew("LogicAddInput", "LogicInput", 100, 100);
                     auto* b = u.PlaceNew("LogicAddNot", "LogicNot", 200, 100);
                     Editing::Feed(b, u.LineOf(a));
                 }},
        EditCase{"PasteACopy",
                 [](Editing& t, TLogicForm& f) {
                     auto& u = static_cast<UndoOfEachEdit&>(t);
                     f.Selection()->Select(u.Gate());
                     u.Key(Qt::Key_C, Qt::ControlModifier);
                     u.Key(Qt::Key_V, Qt::ControlModifier);
                 }}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// A drag of one element and a drag of a selection are one step each, named after what moved.
TEST_F(Editing, ADragIsOneStep) {
    BuildChain();
    const int steps = Stack().count();
    Drag(Centre(gate), Centre(gate) + QPoint(50, 40));
    EXPECT_EQ(Stack().count(), steps + 1);
    EXPECT_EQ(form->Action("EditUndo")->text(), "&Undo Move " + gate->Name());

    SelectAll();
    Drag(Centre(inverter), Centre(inverter) + QPoint(30, 60));
    EXPECT_EQ(Stack().count(), steps + 2);
    EXPECT_EQ(form->Action("EditUndo")->text(), "&Undo Move " + input->Name() + " and 2 more");
    const QRect moved = inverter->BoundsRect();
    Key(Qt::Key_Z);
    EXPECT_EQ(inverter->BoundsRect(), moved.translated(-30, -60));
    EXPECT_EQ(form->Action("EditRedo")->text(), "&Redo Move " + input->Name() + " and 2 more");
}

// Each step is named in the Edit menu after what it changed, or after the sheet command.
TEST_F(Editing, StepsAreNamedAfterWhatChanged) {
    BuildChain();
    const QString gateName = gate->Name();
    struct Case {
        std::function<void()> edit;
        QString caption;
    };
    const Case cases[] = {
        {[&] { gate->InvertOutputClick(); }, "Change " + gateName},
        {[&] { form->Action("SheetNew")->trigger(); }, "New Sheet"},
        {[&] {
             TestPrompter().ExpectInput("Pumps");
             form->Action("SheetRename")->trigger();
         },
         "Rename sheet"},
        {[&] {
             TestPrompter().ExpectMessage(mbYes);
             form->Action("SheetDelete")->trigger();
         },
         "Delete sheet"},
        {[&] { gate->DeleteLogicElementClick(); }, "Delete " + gateName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        c.edit();
        QCoreApplication::processEvents();
        form->CheckModified(); // a command run without a click is looked at here
        EXPECT_EQ(form->Action("EditUndo")->text(), "&Undo " + c.caption);
    }
    Key(Qt::Key_Z);
    EXPECT_EQ(form->Action("EditRedo")->text(), "&Redo Delete " + gateName);
    EXPECT_EQ(form->Action("EditUndo")->text(), "&Undo Delete sheet");
}

// The Edit menu follows File; Ctrl+X stays Exit and Ctrl+A stays Save As.
TEST_F(Editing, TheEditMenu) {
    QStringList titles;
    for (QAction* a : form->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles.join(","), "&File,&Edit,&Logic,Sheet,&View,&Help");
    QStringList items;
    for (QAction* a : form->MainMenu(1)->actions())
        items << (a->isSeparator() ? "-" : a->text() + " " + a->shortcut().toString());
    EXPECT_EQ(items.join(","),
              "&Undo Ctrl+Z,&Redo Ctrl+Y,-,Cu&t ,&Copy Ctrl+C,&Paste Ctrl+V,-,Select &All ");
    EXPECT_EQ(form->Action("EditRedo")->shortcuts().value(1).toString(), "Ctrl+Shift+Z");
    EXPECT_EQ(form->Action("FileExit1")->shortcut().toString(), "Ctrl+X");
    EXPECT_EQ(form->Action("FileSaveAs1")->shortcut().toString(), "Ctrl+A");
    EXPECT_FALSE(form->Action("EditUndo")->isEnabled()) << "nothing to undo yet";
    SwitchMode();
    for (const char* name :
         {"EditUndo", "EditRedo", "EditCut", "EditCopy", "EditPaste", "EditSelectAll"})
        EXPECT_FALSE(form->Action(name)->isEnabled()) << name;
    SwitchMode();
}

// Save marks the history clean; undo and redo move away from it and back.
TEST_F(Editing, SaveMarksTheHistoryClean) {
    BuildChain();
    gate->InvertOutputClick();
    form->CheckModified();
    EXPECT_TRUE(form->Modified());
    EXPECT_FALSE(Stack().isClean());
    Save("saved.txt");
    EXPECT_TRUE(Stack().isClean());
    EXPECT_FALSE(form->Modified());
    form->Action("EditUndo")->trigger();
    EXPECT_FALSE(Stack().isClean());
    EXPECT_TRUE(form->Modified());
    form->Action("EditRedo")->trigger();
    EXPECT_TRUE(Stack().isClean());
    EXPECT_FALSE(form->Modified());
    // Open and New forget the history.
    TestPrompter().ExpectMessage(mbNo);
    form->Action("FileNew")->trigger();
    EXPECT_EQ(Stack().count(), 0);
    EXPECT_FALSE(form->Action("EditUndo")->isEnabled());
}

// A look given a picture of the diagram sees the same step as one that writes its own, and
// leaves the picture whole for the copy kept of unsaved work.
TEST_F(Editing, ALookAtAGivenPictureLeavesItWhole) {
    BuildChain();
    form->CheckModified();
    const int steps = Stack().count();
    gate->InvertOutputClick();
    TStreamObject picture = TComponentStreamer::WriteTree(form->PageControl1);
    const std::string before = WriteBinaryStream(picture);
    form->History()->Record(&picture);
    EXPECT_EQ(WriteBinaryStream(picture), before);
    ASSERT_EQ(Stack().count(), steps + 1);
    EXPECT_EQ(Stack().text(steps), "Change " + gate->Name());
    form->Action("EditUndo")->trigger();
    EXPECT_NE(WriteBinaryStream(TComponentStreamer::WriteTree(form->PageControl1)), before);
    form->Action("EditRedo")->trigger();
    EXPECT_EQ(WriteBinaryStream(TComponentStreamer::WriteTree(form->PageControl1)), before);
}

// --- cut, copy and paste ------------------------------------------------------------------------

// A switch, an AND and a NOT with their lines, copied and pasted twice: each copy has fresh
// names from the counter, its lines bound inside the copy, and lies clear of what was there.
TEST_F(Editing, PasteRenamesAndRewiresAGroupTwice) {
    BuildChain();
    SelectAll();
    ASSERT_EQ(form->Selection()->Count(), 3);
    Key(Qt::Key_C);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(DiagramFragment::kMimeType));
    EXPECT_EQ(data->text().toUtf8(), data->data(DiagramFragment::kMimeType));
    EXPECT_TRUE(data->text().startsWith("object LogicLine")) << data->text().toStdString();

    const TLogicElement* originals[] = {input, gate, inverter};
    std::set<QString> known;
    for (TComponent* c : form->PageControl1->ComponentList())
        known.insert(c->Name());
    for (int copy = 1; copy <= 2; ++copy) {
        SCOPED_TRACE(copy);
        const int count = form->LogicCounter->Count();
        const int steps = Stack().count();
        Key(Qt::Key_V);
        EXPECT_EQ(Stack().count(), steps + 1);
        EXPECT_EQ(form->Action("EditUndo")->text(), "&Undo Paste 3 elements");
        // Three elements and the three lines they feed, named by the counter.
        std::vector<TComponent*> fresh;
        for (TComponent* c : form->PageControl1->ComponentList())
            if (known.insert(c->Name()).second) fresh.push_back(c);
        ASSERT_EQ(fresh.size(), 6u);
        EXPECT_EQ(form->LogicCounter->Count(), count + 6);
        for (TComponent* c : fresh) {
            QString digits = c->Name();
            digits.remove(QRegularExpression("^[A-Za-z]+"));
            EXPECT_GT(digits.toInt(), count) << c->Name().toStdString();
        }
        // The copies of the switch, the AND and the NOT are the selection, wired as the originals.
        const std::vector<TControl*> pasted = form->Selection()->Elements();
        ASSERT_EQ(pasted.size(), 3u);
        auto* s = dynamic_cast<TLogicInput*>(pasted[0]);
        auto* a = dynamic_cast<TLogicElement*>(pasted[1]);
        auto* n = dynamic_cast<TLogicElement*>(pasted[2]);
        ASSERT_TRUE(s && a && n);
        EXPECT_EQ(a->ClassName(), gate->ClassName());
        EXPECT_EQ(n->ClassName(), inverter->ClassName());
        auto* sa = dynamic_cast<TLogicLine*>(a->InputSource(0));
        auto* an = dynamic_cast<TLogicLine*>(n->InputSource(0));
        ASSERT_TRUE(sa && an);
        EXPECT_EQ(sa->LogicInputSource(), s);
        EXPECT_EQ(an->LogicInputSource(), a);
        EXPECT_EQ(OutputLine(n)->LogicInputSource(), n);
        EXPECT_EQ(sa->Host(), form->CurrentMultiPolyline.data());
        // The same signals as the originals, the switch being on.
        EXPECT_TRUE(s->LogicState());
        EXPECT_EQ(n->Output(), inverter->Output());
        // Offset along the grid's diagonal, clear of every element that was there.
        const QPoint offset = s->BoundsRect().topLeft() - input->BoundsRect().topLeft();
        EXPECT_EQ(offset.x(), offset.y());
        EXPECT_EQ(offset.x() % TLogicElement::kGridSize, 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pasted[size_t(i)]->BoundsRect().topLeft(),
                      originals[i]->BoundsRect().topLeft() + offset);
        for (TControl* p : pasted) {
            for (TControl* other : Panel()->ControlList()) {
                if (other == p || !TSheetSelection::Selectable(other) ||
                    std::find(pasted.begin(), pasted.end(), other) != pasted.end())
                    continue;
                EXPECT_FALSE(p->BoundsRect().intersects(other->BoundsRect()))
                    << p->Name().toStdString() << " on " << other->Name().toStdString();
            }
        }
        EXPECT_EQ(sa->PolyPoints()->Point(0)->Pos(), s->OutputPoint());
        EXPECT_EQ(sa->PolyPoints()->Point(sa->PointCount() - 1)->Pos(), a->InputPoint(0));
    }
    // VELDRIN_SCREENSHOTS names a folder for a picture of the window to look at.
    if (const QByteArray shots = qgetenv("VELDRIN_SCREENSHOTS"); !shots.isEmpty())
        form->grab().save(QString::fromLocal8Bit(shots) + "/pasted-group.png");

    // The diagram with both copies saves and opens again as it was.
    const std::string saved = Save("pasted.txt");
    const std::set<QString> names = known;
    form->OpenFile(dir.filePath("pasted.txt"));
    std::set<QString> reopened;
    for (TComponent* c : form->PageControl1->ComponentList())
        reopened.insert(c->Name());
    EXPECT_EQ(reopened, names);
    EXPECT_EQ(Save("reopened.txt"), saved);
}

// A piece of a diagram file, copied in a text editor (a gate, the NOT it feeds and the line
// between them, each block as indented as in the file), pastes; the gate's inputs, fed from
// outside the piece, stay unbound.
TEST_F(Editing, PasteOfAFragmentOfADiagramFile) {
    QFile file(QString(VELDRIN_EXAMPLES_DIR) + "/pump.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const auto block = [&text](const char* from, const char* to) {
        const qsizetype start = text.indexOf(from);
        const qsizetype end = text.indexOf(to, start);
        return start < 0 || end < 0 ? QByteArray() : text.mid(start, end - start);
    };
    const QByteArray line =
        block("          object LogicLine10: TLogicLine", "          object LogicLine12");
    const QByteArray gates =
        block("        object LogicSetReset9: TLogicSetReset", "        object LogicDelay14");
    ASSERT_FALSE(line.isEmpty());
    ASSERT_FALSE(gates.isEmpty());
    PutOnClipboard(line + gates);
    const int count = form->LogicCounter->Count();
    Key(Qt::Key_V);
    const std::vector<TControl*> pasted = form->Selection()->Elements();
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(pasted[0]->Name(), QString("LogicSetReset%1").arg(count + 2));
    EXPECT_EQ(pasted[1]->Name(), QString("LogicNot%1").arg(count + 3));
    auto* setReset = dynamic_cast<TLogicElement*>(pasted[0]);
    auto* inverter = dynamic_cast<TLogicElement*>(pasted[1]);
    ASSERT_TRUE(setReset && inverter);
    EXPECT_EQ(setReset->InputSource(0), nullptr);
    EXPECT_EQ(setReset->InputSource(1), nullptr);
    auto* between = dynamic_cast<TLogicLine*>(inverter->InputSource(0));
    ASSERT_NE(between, nullptr);
    EXPECT_EQ(between->Name(), QString("LogicLine%1").arg(count + 1));
    EXPECT_EQ(between->LogicInputSource(), setReset);
    EXPECT_EQ(setReset->BoundsRect().topLeft(), QPoint(200, 80)) << "nothing was in the way";
}

// Text that is no piece of a diagram changes nothing: the status bar says so.
TEST_F(Editing, PasteOfJunkChangesNothing) {
    BuildChain();
    const std::string before = Save("before.txt");
    const int count = form->LogicCounter->Count();
    const int steps = Stack().count();
    for (const char* junk : {"hello, world", "", "object LogicNot1: TNoSuchElement\r\nend\r\n",
                             "object LogicNot1: TLogicNot\r\n  Left = 'left'\r\nend\r\n",
                             "object LogicNot1: TLogicNot\r\n  Left = 10\r\n",
                             "object LogicCounter: TLogicTitle\r\nend\r\n"}) {
        SCOPED_TRACE(junk);
        form->SetStatusPanelText(0, QString());
        PutOnClipboard(junk);
        Key(Qt::Key_V);
        EXPECT_EQ(form->StatusPanelText(0), "The Clipboard holds no diagram elements to paste.");
        EXPECT_EQ(form->LogicCounter->Count(), count);
        EXPECT_EQ(Stack().count(), steps);
        EXPECT_EQ(Save("after.txt"), before);
    }
}

// Cut (the sheet panel's popup item) takes the selection to the Clipboard; paste brings it back.
TEST_F(Editing, CutFromThePopupMenuAndPasteBack) {
    BuildChain();
    form->Selection()->Select(inverter);
    const QString name = inverter->Name();
    form->PopupMenu1->Items(0)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Named(name), nullptr);
    EXPECT_EQ(form->Action("EditUndo")->text(), "&Undo Cut " + name);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->text().startsWith("object LogicLine"));
    form->Action("EditPaste")->trigger();
    ASSERT_EQ(form->Selection()->Count(), 1);
    EXPECT_EQ(form->Selection()->Elements().front()->ClassName(), "TLogicNot");
    EXPECT_EQ(form->Selection()->Elements().front()->BoundsRect().topLeft(), QPoint(300, 60))
        << "its place is free again";
}

} // namespace
