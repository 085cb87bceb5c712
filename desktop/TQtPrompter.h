#pragma once

#include "TPrompter.h"

#include <QPrinter>

// The prompter of the programs: Qt's standard dialogs and the value dialogs of this library, each
// created for its question and destroyed before the answer is returned.
class TQtPrompter : public TPrompter {
protected:
    TAnswer Ask(const TQuestion& question) override;
};

// A filter in the "description|patterns|description|patterns" form, patterns separated by ";", as
// Qt's file dialogs want it: "description (patterns);;...". Other filters are returned unchanged.
QString QtFileFilter(const QString& filter);

// The print range of a printer and ours.
TPrintRange PrintRange(QPrinter::PrintRange range);
QPrinter::PrintRange QtPrintRange(TPrintRange range);
