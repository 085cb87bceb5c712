#pragma once

#include "TQuestion.h"

// Every question to the user goes through the current prompter: message boxes, the single-line
// input dialog, the list selector, the memo editor, and the file, print, font and colour dialogs.
//
//   if (Prompter().MessageDlg("Do you want to save this logic?", mtConfirmation, mbYesNo) == mbYes)
//       FileSaveAs1Execute();
//   const QString caption = Prompter().InputBox("Description Editor", prompt, sheet->Caption());
//
// The programs run with TQtPrompter, the default. Tests install a TScriptedPrompter (TPrompterScope
// or SetPrompter), load it with the answers the user would give and read back every question that
// was asked; no test ever waits on a modal window.
//
// The public calls hold the rules every implementation shares (default captions, what Cancel
// returns); an implementation answers one TQuestion at a time in Ask.
class TPrompter {
public:
    virtual ~TPrompter() = default;

    // A message box with an icon for its type; an empty caption takes the type's default
    // ("Confirm", "Warning", ...). Returns the button pressed; Escape or the close box give
    // EscapeButton(buttons).
    TMsgDlgBtn MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                          const QString& caption = {});
    // A plain box with an OK button, captioned with the application's name.
    void ShowMessage(const QString& text);
    // The application's default error box: error icon, OK, the application's name as caption.
    void ShowError(const QString& text);

    // The single-line input dialog. InputQuery changes text and returns true on OK only;
    // InputBox returns the text typed, or the text it opened with on Cancel.
    bool InputQuery(const QString& caption, const QString& prompt, QString& text);
    QString InputBox(const QString& caption, const QString& prompt, const QString& text);

    // An editable drop-down list opened on current (nothing selected when it is not in items).
    // Returns the chosen or typed text on OK, empty text on Cancel.
    QString SelectFromList(const QString& caption, const QString& prompt, const QStringList& items,
                           const QString& current);

    // A multi-line box sized after the control being described (controlSize). Returns the text,
    // "Edit description..." for an empty text on OK, and the opening text on Cancel.
    QString EditMemoText(const QSize& controlSize, const QString& caption, const QString& prompt,
                         const QString& text);

    // The chosen path, or empty text when the user cancels.
    QString OpenFileName(const TFileDialogOptions& options);
    QString SaveFileName(const TFileDialogOptions& options);

    // True when the user chose to print; options.range, fromPage and toPage then hold the choice,
    // and are also set on printer when one is given.
    bool PrintDialog(TPrintOptions& options, QPrinter* printer = nullptr);
    // True when the user confirmed; the value then holds the choice.
    bool FontDialog(QFont& font);
    bool ColorDialog(QColor& color);
    // Shows a dialog of the program's own modally; true when it closed with the OK result.
    bool ExecDialog(QDialog& dialog);

protected:
    virtual TAnswer Ask(const TQuestion& question) = 0;

private:
    QString AskFileName(TQuestionKind kind, const TFileDialogOptions& options);
    // Opens the dialog on value and, on OK, sets value to the answer.
    template <class TValue>
    bool AskValue(TQuestionKind kind, TValue TQuestion::*asked, TValue TAnswer::*answered,
                  TValue& value);
};

// The current prompter of the process (a TQtPrompter unless another one is installed).
TPrompter& Prompter();
// Installs prompter (none: back to the default) and returns the one it replaces.
TPrompter* SetPrompter(TPrompter* prompter);
