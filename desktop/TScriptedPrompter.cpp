/*
 * Plays the user from a queue: the Expect calls append answers, and Ask records each question and
 * takes the front answer if its kind matches. Questions must therefore come in the order their
 * answers were queued. A mismatch is reported through Fail and answered like a Cancel, so the
 * calling code carries on. Verify, called last, reports the answers nobody asked for.
 */
#include "TScriptedPrompter.h"

namespace {

// A new TAnswer is a refusal, so the helpers for positive answers start here.
TAnswer Accepted() {
    TAnswer answer;
    answer.accepted = true;
    return answer;
}

TAnswer AcceptedText(const QString& text) {
    TAnswer answer = Accepted();
    answer.text = text;
    return answer;
}

} // namespace

void TScriptedPrompter::Expect(TQuestionKind kind, const TAnswer& answer) {
    // The empty third member means no action; ExpectDialog is the one that supplies it.
    answers_.push_back({kind, answer, {}});
}

void TScriptedPrompter::ExpectCancel(TQuestionKind kind) {
    Expect(kind, TAnswer());
}

void TScriptedPrompter::ExpectMessage(TMsgDlgBtn button) {
    TAnswer answer = Accepted();
    answer.button = button;
    Expect(TQuestionKind::Message, answer);
}

void TScriptedPrompter::ExpectInput(const QString& text) {
    Expect(TQuestionKind::Input, AcceptedText(text));
}

void TScriptedPrompter::ExpectListSelect(const QString& text) {
    Expect(TQuestionKind::ListSelect, AcceptedText(text));
}

void TScriptedPrompter::ExpectMemo(const QString& text) {
    Expect(TQuestionKind::Memo, AcceptedText(text));
}

void TScriptedPrompter::ExpectOpenFile(const QString& path) {
    Expect(TQuestionKind::OpenFile, AcceptedText(path));
}

void TScriptedPrompter::ExpectSaveFile(const QString& path) {
    Expect(TQuestionKind::SaveFile, AcceptedText(path));
}

void TScriptedPrompter::ExpectPrint(TPrintRange range, int fromPage, int toPage) {
    TAnswer answer = Accepted();
    answer.print.range = range;
    answer.print.fromPage = fromPage;
    answer.print.toPage = toPage;
    Expect(TQuestionKind::Print, answer);
}

void TScriptedPrompter::ExpectFont(const QFont& font) {
    TAnswer answer = Accepted();
    answer.font = font;
    Expect(TQuestionKind::Font, answer);
}

void TScriptedPrompter::ExpectColor(const QColor& color) {
    TAnswer answer = Accepted();
    answer.color = color;
    Expect(TQuestionKind::Color, answer);
}

// The return value of act decides whether the dialog counts as accepted; with an empty act it is
// accepted without being touched.
void TScriptedPrompter::ExpectDialog(std::function<bool(QDialog&)> act) {
    answers_.push_back({TQuestionKind::Dialog, Accepted(), std::move(act)});
}

const TQuestion& TScriptedPrompter::LastQuestion() const {
    // Gives the caller a valid reference to a default question when none has been asked.
    static const TQuestion none;
    return questions_.empty() ? none : questions_.back();
}

void TScriptedPrompter::Verify() {
    for (const TScriptedAnswer& pending : answers_)
        Fail("No " + KindName(pending.kind) + " was shown for an expected answer");
    // Empties the queue, so a second Verify does not report the same answers again.
    answers_.clear();
}

TAnswer TScriptedPrompter::Ask(const TQuestion& question) {
    // Recorded before any check, so unexpected questions can be read back too.
    questions_.push_back(question);
    if (answers_.empty()) {
        Fail("Unexpected " + Describe(question));
        return {};
    }
    if (answers_.front().kind != question.kind) {
        Fail("Expected a " + KindName(answers_.front().kind) + " but got " + Describe(question));
        // The queued answer stays at the front and is tried against the next question.
        return {};
    }
    // The answer and its action are copied because pop_front destroys the entry. It is removed
    // before act runs, so a question that act itself raises meets the next answer in the queue.
    TAnswer answer = answers_.front().answer;
    const std::function<bool(QDialog&)> act = answers_.front().act;
    answers_.pop_front();
    if (question.kind == TQuestionKind::Dialog && act && question.dialog)
        answer.accepted = act(*question.dialog);
    // A scripted button must be one the box offers: mbCancel for an mbYesNo box fails. A scripted
    // Cancel is not checked, as MessageDlg ignores its button.
    if (question.kind == TQuestionKind::Message && answer.accepted &&
        !(question.buttons & answer.button)) {
        Fail(ButtonName(answer.button) + " is not a button of " + Describe(question));
        return {};
    }
    return answer;
}

// Every failure is kept in failures_; the handler is optional and is told as well.
void TScriptedPrompter::Fail(const QString& message) {
    failures_ << message;
    if (failureHandler_) failureHandler_(message);
}

// Gives, for example: message box "Confirm": Do you want to save this logic?
QString TScriptedPrompter::Describe(const TQuestion& question) {
    QString text = KindName(question.kind) + " \"" + question.caption + "\"";
    if (!question.prompt.isEmpty()) text += ": " + question.prompt;
    return text;
}
