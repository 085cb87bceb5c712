#pragma once

#include "IClock.h"
#include "TDiagramServices.h"
#include "TPrompterScope.h"
#include "TStreamPrompter.h"
#include "TVirtualClock.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <memory>

class TLogicForm;
class TPageControl;
class TComponent;
class TSignalNode;
class TVcdWriter;

// Runs a diagram without a window: loads it as Open does, switches it to Run mode, and carries
// out a test script on a virtual clock that starts at 0.
//
//   click NAME | set NAME 0|1 | set NAME.PROP VALUE | wait MS | expect NAME 0|1
//   expect NAME.PROP VALUE | print NAME[.PROP] | dump | save FILE
class TScriptRunner {
public:
    TScriptRunner(QTextStream& out, QTextStream& err);
    ~TScriptRunner();

    // Loads the diagram; false (with the message on err) when it cannot be read.
    bool Load(const QString& path);
    // Runs the script; false when a line cannot be carried out (message on err: "line L: ...").
    bool Run(const QStringList& lines);
    void SetTrace(bool on);
    void EnableVcd();
    QString VcdText() const;
    // Writes a picture of a sheet (caption or 1-based position) as it shows now; false (with the
    // message on err) when there is no such sheet or the file cannot be written.
    bool ExportSheet(const QString& sheet, const QString& path);

    int Passed() const { return passed_; }
    int Failed() const { return failed_; }
    TPageControl* Root() const { return root_; }
    TVirtualClock& VirtualClock() { return clock_; }

    // The exit status of veldrin-run: 0 all expectations held, 1 one failed, 2 unreadable input.
    static int Main(int argc, char** argv);

private:
    void Execute(const QStringList& words, const QString& line, int lineNo);
    TComponent* Find(const QString& name) const;
    TSignalNode* Node(const QString& name) const;
    QString Value(const QString& target) const;
    void Set(const QString& target, const QString& value);
    void Expect(const QString& target, const QString& expected, int lineNo);
    void OutputChanged(TSignalNode& node);
    // Output changes are watched only while a trace or a dump records them.
    void WatchOutputs();
    QString NodeName(const TSignalNode& node) const;

    QTextStream& out_;
    QTextStream& err_;
    // What the window would show in a message box while a diagram loads or runs goes to err.
    TStreamPrompter prompter_{err_};
    TPrompterScope prompterScope_{prompter_};
    TVirtualClock clock_;
    TClockScope clockScope_;
    TDiagramServicesScope services_;
    std::unique_ptr<TComponent, void (*)(TComponent*)> context_;
    TPageControl* root_ = nullptr;
    bool trace_ = false;
    std::unique_ptr<TVcdWriter> vcd_;
    int passed_ = 0;
    int failed_ = 0;
    int expectations_ = 0;
};
