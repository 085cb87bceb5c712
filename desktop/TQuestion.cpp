/*
 * Supplies the rules and names that go with the question types: which button Enter and Escape
 * stand for, the default captions, and readable names of buttons and kinds. The button rules share
 * FirstOf, which tries a list of preferences and then the order of kButtons.
 */
#include "TQuestion.h"

#include <QGuiApplication>
#include <algorithm>

namespace {

struct TButtonName {
    TMsgDlgBtn button;
    const char* name;
};

// Every button, in the order a message box shows them.
constexpr TButtonName kButtons[] = {
    {mbYes, "mbYes"},     {mbNo, "mbNo"},       {mbOK, "mbOK"},         {mbCancel, "mbCancel"},
    {mbAbort, "mbAbort"}, {mbRetry, "mbRetry"}, {mbIgnore, "mbIgnore"},
};

// Returns null for a value that is not exactly one of the listed buttons.
const TButtonName* FindButton(TMsgDlgBtn button) {
    const auto* found = std::ranges::find(kButtons, button, &TButtonName::button);
    return found != std::end(kButtons) ? found : nullptr;
}

// The first of preferred in the set, else the first of the set in the order of kButtons.
TMsgDlgBtn FirstOf(TMsgDlgButtons buttons, std::initializer_list<TMsgDlgBtn> preferred) {
    const auto inSet = [buttons](TMsgDlgBtn button) { return (buttons & button) != 0; };
    if (const auto* found = std::ranges::find_if(preferred, inSet); found != preferred.end())
        return *found;
    const auto* first = std::ranges::find_if(kButtons, inSet, &TButtonName::button);
    // An empty set has no first button, so mbOK is returned though it is not in the set.
    return first != std::end(kButtons) ? first->button : mbOK;
}

} // namespace

// mbYesNoCancel gives mbYes, and mbAbortRetryIgnore gives mbRetry.
TMsgDlgBtn DefaultButton(TMsgDlgButtons buttons) {
    return FirstOf(buttons, {mbOK, mbYes, mbRetry});
}

// mbYesNoCancel gives mbCancel. mbAbortRetryIgnore holds none of the preferred buttons, so the
// order of kButtons decides and gives mbAbort.
TMsgDlgBtn EscapeButton(TMsgDlgButtons buttons) {
    return FirstOf(buttons, {mbCancel, mbNo, mbOK});
}

QString ButtonName(TMsgDlgBtn button) {
    const TButtonName* found = FindButton(button);
    // A value without a name is shown as its decimal number, so a message built from it still
    // tells what was passed.
    return found ? QString(found->name) : QString::number(button);
}

QString DefaultCaption(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return "Warning";
    case mtError:
        return "Error";
    case mtInformation:
        return "Information";
    case mtConfirmation:
        return "Confirm";
    case mtCustom:
        break;
    }
    // A custom message has no caption of its own and takes the application's name.
    return QGuiApplication::applicationDisplayName();
}

QString KindName(TQuestionKind kind) {
    switch (kind) {
    case TQuestionKind::Message:
        return "message box";
    case TQuestionKind::Input:
        return "input dialog";
    case TQuestionKind::ListSelect:
        return "list selector";
    case TQuestionKind::Memo:
        return "memo editor";
    case TQuestionKind::OpenFile:
        return "open dialog";
    case TQuestionKind::SaveFile:
        return "save dialog";
    case TQuestionKind::Print:
        return "print dialog";
    case TQuestionKind::Font:
        return "font dialog";
    case TQuestionKind::Color:
        return "colour dialog";
    case TQuestionKind::Dialog:
        return "dialog";
    }
    // Reached just for a value outside the enumeration.
    return "question";
}
