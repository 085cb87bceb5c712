#include "TStreamPrompter.h"

#include <QTextStream>

TAnswer TStreamPrompter::Ask(const TQuestion& question) {
    TAnswer answer;
    if (question.kind == TQuestionKind::Message) {
        // Messages break their lines with a carriage return: a terminal wants line feeds.
        QString text = question.prompt;
        text.replace("\r\n", "\n").replace('\r', '\n');
        out_ << text << Qt::endl;
        answer.button = EscapeButton(question.buttons);
    }
    answer.text = question.text;
    return answer;
}
