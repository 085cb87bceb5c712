#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class TComponent;
class TControl;

// The small modal editors of the element menus. Each one asks through the Prompter; with no
// object to edit, the value comes back unchanged and nothing is shown.
QString EditDescription(const TComponent* control, const QString& text);
QString EditHint(const TComponent* control, const QString& hint);
// The 32-bit integer a number field accepts (leading blanks, a "$" hexadecimal form), or nothing.
std::optional<int> ToInt32(const QString& text);
// Integer editors: an answer that is not a 32-bit integer keeps the old value, silently.
int EditWidth(const TComponent* description, int width);
int EditPriority(const TComponent* component, int priority);
// The chosen or typed text, or empty text on Cancel.
QString SelectFromList(const QString& caption, const QString& prompt, const QStringList& list,
                       const QString& current);
// Never empty after OK ("Edit description..." stands for an empty text); Cancel keeps the text.
QString EditMemoText(const TControl* control, const QString& caption, const QString& prompt,
                     const QString& text);
