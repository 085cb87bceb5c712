#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;

// The vocabulary of questions to the user: what a prompter is asked (TQuestion) and what the user
// answered (TAnswer). See TPrompter.h.

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
    mbYes = 0x01,
    mbNo = 0x02,
    mbOK = 0x04,
    mbCancel = 0x08,
    mbAbort = 0x10,
    mbRetry = 0x20,
    mbIgnore = 0x40,
};

// A set of TMsgDlgBtn values: mbYes | mbNo.
using TMsgDlgButtons = unsigned;

constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;
constexpr TMsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// The button that Enter presses: OK, else Yes, else Retry, else the first of the set.
TMsgDlgBtn DefaultButton(TMsgDlgButtons buttons);
// The answer of Escape and of the close box: Cancel, else No, else OK, else the first of the set.
TMsgDlgBtn EscapeButton(TMsgDlgButtons buttons);
QString ButtonName(TMsgDlgBtn button);

// The caption a message box of this type gets when the caller gives none.
QString DefaultCaption(TMsgDlgType type);

enum class TQuestionKind {
    Message,
    Input,
    ListSelect,
    Memo,
    OpenFile,
    SaveFile,
    Print,
    Font,
    Color,
    Dialog // a dialog of the program's own, shown modally
};

QString KindName(TQuestionKind kind);

struct TFileDialogOptions {
    QString caption;
    QString filter;     // "Logic Text Files (*.txt)|*.txt|All files (*.*)|*.*" or Qt's ";;" form
    QString folder;     // where the dialog opens
    QString fileName;   // the proposed name
    QString defaultExt; // "txt": added when the user types a name without extension
    bool overwritePrompt = true; // save dialog: ask before replacing an existing file
};

enum TPrintRange { prAllPages, prSelection, prPageNums };

struct TPrintOptions {
    bool offerPageRange = false;
    bool offerSelection = false;
    int minPage = 0;
    int maxPage = 0;
    int fromPage = 0; // in and out: the pages chosen for prPageNums
    int toPage = 0;
    TPrintRange range = prAllPages; // out: what the user chose
};

struct TQuestion {
    TQuestionKind kind = TQuestionKind::Message;
    QString caption;
    QString prompt; // the message of a box, or the prompt above an input, list or memo
    QString text;   // what the value opens with: input text, current entry, memo text, file name

    TMsgDlgType type = mtCustom; // message box
    TMsgDlgButtons buttons = 0;
    QStringList items; // list selector
    QSize controlSize; // memo editor: the size of the control being described
    TFileDialogOptions file;
    TPrintOptions print;
    QPrinter* printer = nullptr; // print dialog: may be none
    QDialog* dialog = nullptr;   // a dialog of the program's own
    QFont font;
    QColor color;
};

struct TAnswer {
    bool accepted = false;        // false: Cancel, Escape or the close box
    TMsgDlgBtn button = mbCancel; // message box: the button pressed
    QString text;                 // input, list or memo text; the chosen file path
    TPrintOptions print;          // range, fromPage, toPage
    QFont font;
    QColor color;
};
