#pragma once

#include "TPrompter.h"

#include <deque>
#include <functional>
#include <vector>

// The prompter of the tests. Load it with the answers the user would give, in order; it records
// every question it is asked, so a test can check exactly what the user would have seen:
//
//   TScriptedPrompter prompter;
//   TPrompterScope scope(prompter);
//   prompter.ExpectMessage(mbYes);
//   form.SheetDeleteExecute();
//   EXPECT_EQ(prompter.LastQuestion().prompt, "OK to delete sheet Main");
//
// A question it has no answer for, or one of another kind than the next answer, is reported to
// the failure handler (tests route it into the running test; see tests/desktop/support) and gets
// the Cancel answer. Nothing ever waits for a user.
class TScriptedPrompter : public TPrompter {
public:
    using TFailureHandler = std::function<void(const QString& message)>;

    void SetFailureHandler(TFailureHandler handler) { failureHandler_ = std::move(handler); }

    // The next question must be of this kind; it gets this answer.
    void Expect(TQuestionKind kind, const TAnswer& answer);
    // The next question of this kind is cancelled (Escape or the close box for a message box).
    void ExpectCancel(TQuestionKind kind);

    void ExpectMessage(TMsgDlgBtn button);
    void ExpectInput(const QString& text);
    void ExpectListSelect(const QString& text);
    void ExpectMemo(const QString& text);
    void ExpectOpenFile(const QString& path);
    void ExpectSaveFile(const QString& path);
    void ExpectPrint(TPrintRange range = prAllPages, int fromPage = 0, int toPage = 0);
    void ExpectFont(const QFont& font);
    void ExpectColor(const QColor& color);
    // The next question is a dialog of the program's own: act works it (types, clicks) while it
    // is open, as a user would, and returns whether it closed with the OK result.
    void ExpectDialog(std::function<bool(QDialog&)> act);

    // Every question asked, in order, as the user would have seen it.
    const std::vector<TQuestion>& Questions() const { return questions_; }
    // The last question asked; an empty question when none was.
    const TQuestion& LastQuestion() const;
    void ClearQuestions() { questions_.clear(); }

    int PendingAnswers() const { return static_cast<int>(answers_.size()); }
    // Reports every answer no question has taken, then forgets them.
    void Verify();
    // Every failure reported so far.
    const QStringList& Failures() const { return failures_; }

protected:
    TAnswer Ask(const TQuestion& question) override;

private:
    struct TScriptedAnswer {
        TQuestionKind kind;
        TAnswer answer;
        std::function<bool(QDialog&)> act;
    };

    void Fail(const QString& message);
    static QString Describe(const TQuestion& question);

    std::deque<TScriptedAnswer> answers_;
    std::vector<TQuestion> questions_;
    QStringList failures_;
    TFailureHandler failureHandler_;
};
