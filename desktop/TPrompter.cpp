/*
 * Turns each public call into one TQuestion, passes it to the virtual Ask and translates the
 * TAnswer into the call's return value or reference arguments. What a refusal means is decided
 * here, after Ask, so implementations just have to report accepted truthfully. The process-wide
 * pointer currentPrompter selects the implementation and is read anew at every Prompter() call.
 */
#include "TPrompter.h"

#include "TMemoEditDialog.h"
#include "TQtPrompter.h"

#include <QGuiApplication>
#include <QDialog>
#include <QPrinter>

namespace {

// Not owned: whoever installs a prompter must keep it alive until another one replaces it.
TPrompter* currentPrompter = nullptr; // none: the Qt prompter

// Fills the fields most kinds share; callers add those of their own kind, and the rest keep the
// defaults of TQuestion.
TQuestion MakeQuestion(TQuestionKind kind, const QString& caption = {}, const QString& prompt = {},
                       const QString& text = {}) {
    TQuestion question;
    question.kind = kind;
    question.caption = caption;
    question.prompt = prompt;
    question.text = text;
    return question;
}

} // namespace

TPrompter& Prompter() {
    // Created on the first call and kept to the end of the program, so it is there to fall back on
    // whenever currentPrompter is null.
    static TQtPrompter qtPrompter;
    if (currentPrompter) return *currentPrompter;
    return qtPrompter;
}

// The result is null when the default was in use; passing that null back later restores the
// default.
TPrompter* SetPrompter(TPrompter* prompter) {
    return std::exchange(currentPrompter, prompter);
}

TMsgDlgBtn TPrompter::MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                 const QString& caption) {
    TQuestion question = MakeQuestion(TQuestionKind::Message,
                                      caption.isEmpty() ? DefaultCaption(type) : caption, text);
    question.type = type;
    question.buttons = buttons;
    const TAnswer answer = Ask(question);
    // The button of a refused answer is ignored: for mbYesNo a refusal gives mbNo, although
    // TAnswer starts with mbCancel.
    return answer.accepted ? answer.button : EscapeButton(buttons);
}

void TPrompter::ShowMessage(const QString& text) {
    MessageDlg(text, mtCustom, mbOK, QGuiApplication::applicationDisplayName());
}

void TPrompter::ShowError(const QString& text) {
    MessageDlg(text, mtError, mbOK, QGuiApplication::applicationDisplayName());
}

// A refusal leaves text untouched, which InputBox relies on to return the opening text.
bool TPrompter::InputQuery(const QString& caption, const QString& prompt, QString& text) {
    const TAnswer answer = Ask(MakeQuestion(TQuestionKind::Input, caption, prompt, text));
    if (answer.accepted) text = answer.text;
    return answer.accepted;
}

QString TPrompter::InputBox(const QString& caption, const QString& prompt, const QString& text) {
    QString value = text;
    InputQuery(caption, prompt, value);
    return value;
}

QString TPrompter::SelectFromList(const QString& caption, const QString& prompt,
                                  const QStringList& items, const QString& current) {
    TQuestion question = MakeQuestion(TQuestionKind::ListSelect, caption, prompt, current);
    question.items = items;
    const TAnswer answer = Ask(question);
    // A caller cannot tell Cancel from OK on an empty field, as both give empty text.
    return answer.accepted ? answer.text : QString();
}

QString TPrompter::EditMemoText(const QSize& controlSize, const QString& caption,
                                const QString& prompt, const QString& text) {
    TQuestion question = MakeQuestion(TQuestionKind::Memo, caption, prompt, text);
    question.controlSize = controlSize;
    const TAnswer answer = Ask(question);
    // Cancel returns the text as it came, even when it is empty; the replacement below applies to
    // OK alone.
    if (!answer.accepted) return text;
    return answer.text.isEmpty() ? QString(kEmptyDescription) : answer.text;
}

QString TPrompter::OpenFileName(const TFileDialogOptions& options) {
    return AskFileName(TQuestionKind::OpenFile, options);
}

QString TPrompter::SaveFileName(const TFileDialogOptions& options) {
    return AskFileName(TQuestionKind::SaveFile, options);
}

QString TPrompter::AskFileName(TQuestionKind kind, const TFileDialogOptions& options) {
    // The proposed name goes into question.text as well as question.file, so whoever reads the
    // question finds it in either place.
    TQuestion question = MakeQuestion(kind, options.caption, {}, options.fileName);
    question.file = options;
    const TAnswer answer = Ask(question);
    return answer.accepted ? answer.text : QString();
}

bool TPrompter::PrintDialog(TPrintOptions& options, QPrinter* printer) {
    TQuestion question = MakeQuestion(TQuestionKind::Print);
    question.print = options;
    question.printer = printer;
    const TAnswer answer = Ask(question);
    if (!answer.accepted) return false;
    // Copies just the three chosen fields. Assigning answer.print as a whole would also overwrite
    // the caller's offer flags and page limits with whatever the answer holds there.
    options.range = answer.print.range;
    options.fromPage = answer.print.fromPage;
    options.toPage = answer.print.toPage;
    if (printer) {
        printer->setPrintRange(QtPrintRange(options.range));
        // The page numbers mean something for prPageNums alone, so other ranges leave the
        // printer's from and to as they are.
        if (options.range == prPageNums) printer->setFromTo(options.fromPage, options.toPage);
    }
    return true;
}

// The two member pointers name the field that carries the value in the question and in the answer,
// so one body serves both QFont and QColor.
template <class TValue>
bool TPrompter::AskValue(TQuestionKind kind, TValue TQuestion::*asked, TValue TAnswer::*answered,
                         TValue& value) {
    TQuestion question = MakeQuestion(kind);
    question.*asked = value;
    const TAnswer answer = Ask(question);
    if (answer.accepted) value = answer.*answered;
    return answer.accepted;
}

bool TPrompter::FontDialog(QFont& font) {
    return AskValue(TQuestionKind::Font, &TQuestion::font, &TAnswer::font, font);
}

bool TPrompter::ColorDialog(QColor& color) {
    return AskValue(TQuestionKind::Color, &TQuestion::color, &TAnswer::color, color);
}

bool TPrompter::ExecDialog(QDialog& dialog) {
    TQuestion question = MakeQuestion(TQuestionKind::Dialog, dialog.windowTitle());
    // The question merely points to the dialog, which stays the caller's; its values are read from
    // it after the call.
    question.dialog = &dialog;
    return Ask(question).accepted;
}
