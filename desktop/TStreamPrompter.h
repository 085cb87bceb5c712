#pragma once

#include "TPrompter.h"

class QTextStream;

// The prompter of a program without windows: each message is written to a text stream (a
// command-line program's standard error), one line of text per line of the message, and every
// question is answered as Escape or Cancel would answer it.
class TStreamPrompter : public TPrompter {
public:
    explicit TStreamPrompter(QTextStream& out) : out_(out) {}

protected:
    TAnswer Ask(const TQuestion& question) override;

private:
    QTextStream& out_;
};
