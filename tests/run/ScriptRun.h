#pragma once

#include "TScriptRunner.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// One veldrin-run over a diagram and script lines, with what it printed and its exit status
// (0 every expectation held, 1 one failed, 2 the diagram or the script could not be read).
struct TScriptRun {
    int status = 0;
    QString out, err, vcd;
};

enum TScriptRunOption { roTrace = 1, roVcd = 2 };

inline TScriptRun RunScript(const QString& diagram, const QStringList& lines, int options = 0) {
    TScriptRun r;
    QTextStream o(&r.out), e(&r.err);
    TScriptRunner runner(o, e);
    if (!runner.Load(diagram)) {
        r.status = 2;
    } else {
        runner.SetTrace(options & roTrace);
        if (options & roVcd) runner.EnableVcd();
        const bool ran = runner.Run(lines);
        r.vcd = runner.VcdText();
        r.status = !ran ? 2 : runner.Failed() > 0 ? 1 : 0;
    }
    o.flush();
    e.flush();
    return r;
}
