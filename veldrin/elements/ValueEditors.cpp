/*
 * Prompts through which the user edits an element's values. Each passes the current value to the
 * prompter and returns the answer, leaving it to the caller to store it. Integer answers go
 * through ToInt32, which yields no value for text it cannot accept.
 */
#include "ValueEditors.h"

#include "TControl.h"
#include "TPrompter.h"

#include <optional>

std::optional<int> ToInt32(const QString& text) {
    // Leading blanks and a "$" hexadecimal form are accepted, as number fields always have.
    QString t = text;
    while (!t.isEmpty() && t.front().isSpace()) t.remove(0, 1);
    bool ok = false;
    qlonglong v = 0;
    // The sign stands before the dollar: "$1F" gives 31 and "-$10" gives -16.
    if (t.startsWith('$')) v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith("-$")) v = -t.mid(2).toLongLong(&ok, 16);
    else v = t.toLongLong(&ok, 10);
    // The range is tested on the 64-bit value, before narrowing could change it: "2147483648" and
    // "$FFFFFFFF" give no value. Blanks after the leading ones and plus signs are refused here, so
    // "12 " and "+5" fail too.
    if (!ok || v < INT32_MIN || v > INT32_MAX || t.contains(' ') || t.contains('+'))
        return std::nullopt;
    return int(v);
}

namespace {
int EditInteger(const TComponent* object, int value, const QString& caption,
                const QString& what) {
    if (!object) return value;
    const QString answer =
        Prompter().InputBox(caption, what + object->Name(), QString::number(value));
    // An unusable answer keeps the old value without a message.
    return ToInt32(answer).value_or(value);
}
} // namespace

QString EditDescription(const TComponent* control, const QString& text) {
    if (!control) return text;
    return Prompter().InputBox("Description Editor", "Enter new description for " + control->Name(),
                               text);
}

QString EditHint(const TComponent* control, const QString& hint) {
    if (!control) return hint;
    return Prompter().InputBox("Hint Editor", "Enter new hint for " + control->Name(), hint);
}

int EditWidth(const TComponent* description, int width) {
    return EditInteger(description, width, "Width Editor", "Enter new width for ");
}

int EditPriority(const TComponent* component, int priority) {
    return EditInteger(component, priority, "Priority Editor", "Enter new priority for ");
}

QString SelectFromList(const QString& caption, const QString& prompt, const QStringList& list,
                       const QString& current) {
    return Prompter().SelectFromList(caption, prompt, list, current);
}

QString EditMemoText(const TControl* control, const QString& caption, const QString& prompt,
                     const QString& text) {
    // Without a control the prompter gets an invalid size, which QSize's default constructor
    // makes.
    const QSize size = control ? QSize(control->Width(), control->Height()) : QSize();
    return Prompter().EditMemoText(size, caption, prompt, text);
}
