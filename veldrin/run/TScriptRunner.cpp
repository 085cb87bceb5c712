/*
 * Runs a diagram from the command line and checks it against a script. Main reads the options and
 * the script, Load builds the component tree and puts it in Run mode, and Run hands each script
 * line to Execute. The wait command moves the virtual clock, while output changes reach
 * OutputChanged through an observer that feeds the trace and the value change dump. A command that
 * cannot be carried out throws and ends the script, whereas a failed expectation is only counted.
 * Load has to succeed before EnableVcd and Run, which use root_ without a test.
 */
#include "TScriptRunner.h"

#include "ApplicationTitle.h"
#include "DiagramClasses.h"
#include "DiagramFile.h"
#include "DiagramTitle.h"
#include "EError.h"
#include "LogicModes.h"
#include "TDiagramServices.h"
#include "TControl.h"
#include "WidgetPainting.h"
#include "TPageControl.h"
#include "SheetExport.h"
#include "TPanel.h"
#include "TPopupMenu.h"
#include "TPropertyPath.h"
#include "TPropertyText.h"
#include "TPropertyValues.h"
#include "TSignalNode.h"
#include "TTabSheet.h"
#include "TVcdWriter.h"

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

// Printed to out for --help and to err for a bad command line. It has to be kept in step with
// Execute and Main, which carry out what it lists.
const char kUsage[] =
    "Usage: veldrin-run [--trace] [--vcd FILE] [--export SHEET FILE] DIAGRAM [SCRIPT]\n"
    "\n"
    "Loads DIAGRAM as the editor's Open does (a name ending in exactly \".txt\" is text, anything\n"
    "else binary), switches it to Run mode and runs SCRIPT (a file, or standard input when it is\n"
    "absent or \"-\") on a virtual clock that starts at 0.\n"
    "\n"
    "Script commands, one a line (# starts a comment):\n"
    "  click NAME               a Run-mode click on an input switch or pushbutton\n"
    "  set NAME 0|1             an input switch's state\n"
    "  set NAME.PROP VALUE      any published property, VALUE as a diagram file writes it\n"
    "  wait MS                  advance the clock, firing due timers in time order\n"
    "  expect NAME 0|1          the output of an element, connector or line\n"
    "  expect NAME.PROP VALUE   a property's value\n"
    "  print NAME[.PROP]        prints NAME = VALUE\n"
    "  dump                     every element's and line's output, sorted by name\n"
    "  save FILE                saves the diagram as the editor does\n"
    "\n"
    "Options:\n"
    "  --trace     print every change of an output as t=MS NAME 0->1\n"
    "  --vcd FILE  write the outputs over the run as a Value Change Dump (1 ms timescale)\n"
    "  --export SHEET FILE\n"
    "              after the script, write a picture of SHEET (its caption or 1-based\n"
    "              position) as it then shows: PDF, SVG or PNG by FILE's extension\n"
    "  --help      show this text\n"
    "\n"
    "Exit status: 0 when every expectation held, 1 when one failed, 2 when the diagram or the\n"
    "script cannot be read.\n";

// A plain function, because context_ holds its deleter as a function pointer.
void FreeComponent(TComponent* c) { TComponent::Free(c); }

// The words of a script line: blanks separate them, except inside a quoted value.
QStringList SplitWords(const QString& line, int maxWords) {
    QStringList words;
    QString rest = line.trimmed();
    // The last word takes the rest of the line, which is what keeps a value with blanks whole.
    // With a limit of 3, "set P.Caption 'Pump 1'" gives set, P.Caption and 'Pump 1'; the quotes
    // themselves are not looked at.
    while (!rest.isEmpty() && words.size() < maxWords - 1) {
        const auto it = std::find_if(rest.cbegin(), rest.cend(),
                                     [](QChar ch) { return ch.isSpace(); });
        if (it == rest.cend()) break;
        const int blank = int(it - rest.cbegin());
        words << rest.left(blank);
        rest = rest.mid(blank).trimmed();
    }
    if (!rest.isEmpty()) words << rest;
    return words;
}

QString Bit(bool v) { return v ? "1" : "0"; }

// A diagram without a window runs in Run mode; it adds no lines and asks no priorities.
TDiagramServices RunServices() {
    TDiagramServices services;
    services.LogicMode = [] { return lmRun; };
    return services;
}

} // namespace

// Members are made in the order of their declaration, not of this list, so clock_ must stay
// declared before clockScope_, which takes it.
TScriptRunner::TScriptRunner(QTextStream& out, QTextStream& err)
    : out_(out), err_(err), clockScope_(clock_), services_(RunServices()), context_(nullptr, &FreeComponent) {}

TScriptRunner::~TScriptRunner() {
    // Cleared first, so that an output changing while the diagram is taken down is neither traced
    // nor recorded.
    services_.Services().OutputObserver = {};
    context_.reset(); // the diagram goes before its services and the clock its timers come from
}

bool TScriptRunner::Load(const QString& path) {
    // The window's part of a diagram: references such as LogicForm.PopupMenu1 resolve to it.
    context_.reset(new TComponent);
    context_->SetName("LogicForm");
    (new TPopupMenu(context_.get()))->SetName("PopupMenu1");
    // The page control belongs to context_, so root_ is a plain pointer that is good only until
    // context_ is reset.
    root_ = new TPageControl(context_.get());
    root_->SetName("PageControl1");
    try {
        DiagramFile::Read(path, root_, context_.get());
    } catch (const std::exception& e) {
        err_ << e.what() << Qt::endl;
        // root_ stays set after a failure, so callers must go by the result and not by Root().
        return false;
    }
    RestoredDiagramTitle(root_); // the runner names nothing new, but says what the window says
    TellDiagramLogicMode(root_, lmRun);
    // On a first Load the watch starts only here, so changes made while reading the diagram or
    // switching it to Run mode are not reported.
    WatchOutputs();
    return true;
}

void TScriptRunner::SetTrace(bool on) {
    trace_ = on;
    WatchOutputs();
}

// Has to be called after each change to root_, trace_ or vcd_. SetTrace may therefore come before
// or after Load.
void TScriptRunner::WatchOutputs() {
    if (root_ && (trace_ || vcd_))
        services_.Services().OutputObserver = [this](TSignalNode& node) { OutputChanged(node); };
    else
        services_.Services().OutputObserver = {};
}

void TScriptRunner::EnableVcd() {
    vcd_ = std::make_unique<TVcdWriter>();
    std::vector<std::pair<QString, bool>> nodes;
    for (TComponent* c : root_->ComponentList())
        if (auto* node = dynamic_cast<TSignalNode*>(c)) nodes.emplace_back(c->Name(), node->Output());
    // Sorted by name, so the order of the signals does not depend on the order of the components
    // in the diagram.
    std::sort(nodes.begin(), nodes.end());
    // Each signal is entered with its present output before the watch starts, so the changes that
    // follow have a value to start from.
    for (const auto& [name, value] : nodes) vcd_->AddSignal(name, value);
    WatchOutputs();
}

bool TScriptRunner::ExportSheet(const QString& sheet, const QString& path) {
    TTabSheet* found = root_ ? SheetExport::FindSheet(root_, sheet) : nullptr;
    TPanel* panel = SheetExport::SheetPanel(found);
    if (!panel) {
        err_ << "veldrin-run: no sheet " << sheet << Qt::endl;
        return false;
    }
    try {
        SheetExport::Export(panel, path);
    } catch (const std::exception& e) {
        err_ << e.what() << Qt::endl;
        return false;
    }
    return true;
}

// Takes the present time of the clock, which may be later than the last change. Without EnableVcd
// the text is empty.
QString TScriptRunner::VcdText() const { return vcd_ ? vcd_->Text(clock_.Now()) : QString(); }

QString TScriptRunner::NodeName(const TSignalNode& node) const {
    // A cast across the object, from its node side to its component side; a node that is no
    // component gets an empty name.
    const auto* c = dynamic_cast<const TComponent*>(&node);
    return c ? c->Name() : QString();
}

void TScriptRunner::OutputChanged(TSignalNode& node) {
    const QString name = NodeName(node);
    const bool now = node.Output();
    // The observer gives only the new state. An output has two values, so the old one is taken to
    // be the opposite: now at 1 prints 0->1.
    if (trace_)
        out_ << "t=" << clock_.Now() << ' ' << name << ' ' << Bit(!now) << "->" << Bit(now)
             << Qt::endl;
    if (vcd_) vcd_->Change(clock_.Now(), name, now);
}

bool TScriptRunner::Run(const QStringList& lines) {
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        const int hash = int(line.indexOf('#'));
        // A '#' starts a comment, except inside a quoted value (as in 'Pump #1').
        if (hash >= 0 && !line.left(hash).contains('\'')) line = line.left(hash);
        line = line.trimmed();
        if (line.isEmpty()) continue;
        try {
            // Three words are enough for a command, a target and a value. The whole line goes
            // along for save, and the number counts from 1 with blank and comment lines included.
            Execute(SplitWords(line, 3), line, i + 1);
        } catch (const std::exception& e) {
            err_ << "line " << (i + 1) << ": " << e.what() << Qt::endl;
            // The first line that fails ends the run, and the summary below is not printed.
            return false;
        }
    }
    out_ << passed_ << " passed, " << failed_ << " failed" << Qt::endl;
    return true;
}

// Throws instead of returning null, as Node does, so callers use the result without a test.
TComponent* TScriptRunner::Find(const QString& name) const {
    // Names are unique without regard to case; a script names them exactly.
    if (TComponent* c = root_->FindComponent(name); c && c->Name() == name) return c;
    throw EError("unknown name " + name);
}

TSignalNode* TScriptRunner::Node(const QString& name) const {
    auto* node = dynamic_cast<TSignalNode*>(Find(name));
    if (!node) throw EError(name + " has no output");
    return node;
}

namespace {
// The object and property a dotted target names: NAME.PROP or NAME.Sub.PROP. A script reads and
// sets values only, so a collection is no property for it.
TPropertyTarget Property(TComponent* object, const QString& path) {
    // A collection, a property not found and a malformed path all end in the same message: the
    // empty handlers fall through to the throw below. Other exceptions pass on to Run.
    try {
        const TPropertyTarget found = ResolvePropertyPath(object, path);
        if (found.Prop->Kind != TPropKind::Collection) return found;
    } catch (const EPropertyNotFound&) {
    } catch (const EInvalidPropertyPath&) {
    }
    throw EError("unknown property " + path);
}
} // namespace

QString TScriptRunner::Value(const QString& target) const {
    const int dot = int(target.indexOf('.'));
    if (dot < 0) return Bit(Node(target)->Output());
    // Split at the first dot: A.Sub.Prop looks up A and resolves Sub.Prop from there. The object
    // that comes back may therefore be another one than A.
    auto [object, prop] = Property(Find(target.left(dot)), target.mid(dot + 1));
    return TPropertyText::ToText(TPropertyValues::CurrentValue(object, *prop, root_));
}

void TScriptRunner::Set(const QString& target, const QString& value) {
    const int dot = int(target.indexOf('.'));
    if (dot < 0) {
        TComponent* input = Find(target);
        // The test goes by registered class, so classes derived from TLogicInput count as switches
        // too.
        if (!input->ClassInfo().InheritsFrom(QStringLiteral("TLogicInput")))
            throw EError(target + " is not an input switch");
        if (value != "0" && value != "1") throw EError("bad value " + value);
        // The short form turns into the long one: "set S1 1" becomes S1.LogicState with True, and
        // takes the same path through parsing and Apply as any other property.
        Set(target + ".LogicState", value == "1" ? "True" : "False");
        return;
    }
    auto [object, prop] = Property(Find(target.left(dot)), target.mid(dot + 1));
    TStreamValue parsed;
    try {
        parsed = TPropertyText::FromText(value);
    } catch (const std::exception&) {
        throw EError("bad value " + value);
    }
    try {
        // When the value names a component, Apply hands the name back and the reference is set
        // here. An unknown name throws from Find.
        if (auto name = TPropertyValues::Apply(object, *prop, parsed)) prop->SetComp(object, Find(*name));
    } catch (const EInvalidPropertyValue&) {
        throw EError("bad value " + value);
    }
}

void TScriptRunner::Expect(const QString& target, const QString& expected, int lineNo) {
    QString want = expected;
    if (target.contains('.')) {
        try {
            // Read and written back, so that the expected text has the form Value produces and the
            // two can be compared as strings.
            want = TPropertyText::ToText(TPropertyText::FromText(expected));
        } catch (const std::exception&) {
            throw EError("bad value " + expected);
        }
    } else if (expected != "0" && expected != "1") {
        throw EError("bad value " + expected);
    }
    const QString got = Value(target);
    // Counted only after Value has succeeded, so an unknown name uses up no number and
    // expectations_ stays the sum of passed_ and failed_.
    ++expectations_;
    if (got == want) {
        ++passed_;
        out_ << "ok " << expectations_ << " - line " << lineNo << ": expect " << target << ' '
             << expected << Qt::endl;
    } else {
        // A failed expectation does not throw; the script goes on, and Main turns the count into
        // exit status 1.
        ++failed_;
        out_ << "not ok " << expectations_ << " - line " << lineNo << ": expected " << want
             << ", got " << got << Qt::endl;
    }
}

void TScriptRunner::Execute(const QStringList& words, const QString& line, int lineNo) {
    const QString command = words.value(0);
    // The count includes the command itself. "wait 5 6" has three words and is refused, but for
    // set and expect anything extra has already become part of the value.
    auto need = [&](int count) {
        if (words.size() != count) throw EError("wrong number of arguments for " + command);
    };
    if (command == "click") {
        need(2);
        auto* input = dynamic_cast<TControl*>(Find(words[1]));
        if (!input || !input->ClassInfo().InheritsFrom(QStringLiteral("TLogicInput")))
            throw EError(words[1] + " is not an input switch");
        // The click lands in the middle of the control, as a press followed by a release with no
        // button held.
        const int x = input->Width() / 2, y = input->Height() / 2;
        input->MouseDown(mbLeft, ssLeft, x, y);
        input->MouseUp(mbLeft, 0, x, y);
    } else if (command == "set") {
        need(3);
        Set(words[1], words[2]);
    } else if (command == "wait") {
        need(2);
        bool ok = false;
        const qlonglong ms = words[1].toLongLong(&ok);
        // toLongLong clears ok for text that is not a whole number. Negative times are refused, so
        // a script cannot turn the clock back.
        if (!ok || ms < 0) throw EError("bad value " + words[1]);
        clock_.Advance(ms);
    } else if (command == "expect") {
        need(3);
        Expect(words[1], words[2], lineNo);
    } else if (command == "print") {
        need(2);
        const QString value = Value(words[1]); // nothing is printed for a bad name
        out_ << words[1] << " = " << value << Qt::endl;
    } else if (command == "dump") {
        need(1);
        QStringList names;
        for (TComponent* c : root_->ComponentList())
            if (dynamic_cast<TSignalNode*>(c)) names << c->Name();
        // The sort heeds case, so B comes before a.
        names.sort();
        for (const QString& name : names) out_ << name << " = " << Value(name) << Qt::endl;
    } else if (command == "save") {
        // Only a lower limit is tested, because the file name is the rest of the line and may hold
        // blanks: "save my file.txt" writes "my file.txt".
        if (words.size() < 2) throw EError("wrong number of arguments for save");
        DiagramFile::Write(root_, line.mid(line.indexOf(' ')).trimmed());
    } else {
        throw EError("unknown command");
    }
}

int TScriptRunner::Main(int argc, char** argv) {
    // Has to be set before the QApplication is made, which picks its platform then. A value
    // already in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every widget made posts Qt a polish request, and GLib's event loop wakes itself with a
    // system call for each (about 5 % of loading a large diagram); the runner has nothing else
    // that needs GLib's loop, and Qt's own wakes once until it has run.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    WidgetPainting::PrepareBeforeApplication(); // exports paint sheets as the window does
    QApplication app(argc, argv);
    SetApplicationTitle();
    QTextStream out(stdout), err(stderr);
    QStringList args = QApplication::arguments().mid(1);
    bool trace = false;
    QString vcdPath, diagram, script, exportSheet, exportPath;
    // Options and names may come in any order. The first plain word is the diagram, the second the
    // script and a third is an error; a lone "-" counts as a plain word. An option without its
    // values matches no case of its own and ends up as an unknown option.
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        }
        if (a == "--trace") trace = true;
        else if (a == "--vcd" && !args.isEmpty()) vcdPath = args.takeFirst();
        else if (a == "--export" && args.size() >= 2) {
            exportSheet = args.takeFirst();
            exportPath = args.takeFirst();
        }
        else if (a.startsWith("--")) {
            err << "veldrin-run: unknown option " << a << "\n" << kUsage;
            return 2;
        } else if (diagram.isEmpty()) diagram = a;
        else if (script.isEmpty()) script = a;
        else {
            err << kUsage;
            return 2;
        }
    }
    if (diagram.isEmpty()) {
        err << kUsage;
        return 2;
    }
    RegisterDiagramClasses();

    QString scriptText;
    // The script is read to its end before the diagram is loaded, so commands typed at a terminal
    // run only once the input is closed.
    if (script.isEmpty() || script == "-") {
        QTextStream in(stdin);
        scriptText = in.readAll();
    } else {
        QFile file(script);
        if (!file.open(QIODevice::ReadOnly)) {
            err << "Cannot open file \"" << script << "\". " << file.errorString() << Qt::endl;
            return 2;
        }
        scriptText = QString::fromUtf8(file.readAll());
    }

    // Declared after app, so the runner and the widgets it owns are gone before the application
    // object is.
    TScriptRunner runner(out, err);
    if (!runner.Load(diagram)) return 2;
    runner.SetTrace(trace);
    // Comes after Load, as it goes through the components of the loaded diagram.
    if (!vcdPath.isEmpty()) runner.EnableVcd();
    // The result is kept for later, so the dump and the picture are still written when the script
    // stopped halfway. A '\r' left by the split is trimmed in Run.
    const bool ran = runner.Run(scriptText.split('\n'));
    if (!vcdPath.isEmpty()) {
        try {
            DiagramFile::WriteFile(vcdPath, runner.VcdText().toUtf8());
        } catch (const std::exception& e) {
            err << e.what() << Qt::endl;
            return 2;
        }
    }
    if (!exportPath.isEmpty() && !runner.ExportSheet(exportSheet, exportPath)) return 2;
    // A script that stopped outranks failed expectations, so the status is 2 even when some had
    // failed before.
    if (!ran) return 2;
    return runner.Failed() > 0 ? 1 : 0;
}
