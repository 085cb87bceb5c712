/*
 * Reads and changes character formatting through the editor's current character format. Each
 * setter fills an otherwise empty QTextCharFormat with just the properties it changes and merges
 * it, so the others stay as they are, even where the selected text is mixed.
 */
#include "TTextAttributes.h"

#include <QTextEdit>
#include <cmath>

QTextCharFormat TTextAttributes::Current() const {
    return editor_.currentCharFormat();
}

// QTextEdit applies a change to the selection when there is one, else to the format of the
// text typed next: exactly the attributes these commands act on.
void TTextAttributes::Merge(const QTextCharFormat& change) {
    editor_.mergeCurrentCharFormat(change);
}

void TTextAttributes::SetFlag(void (QTextCharFormat::*setter)(bool), bool on) {
    QTextCharFormat change;
    (change.*setter)(on);
    Merge(change);
}

QString TTextAttributes::Name() const {
    const QStringList families = Current().fontFamilies().toStringList();
    // Text without a family list of its own falls back to the family of the format's font.
    return families.isEmpty() ? Current().font().family() : families.constFirst();
}

void TTextAttributes::SetName(const QString& name) {
    QTextCharFormat change;
    change.setFontFamilies({name});
    Merge(change);
}

int TTextAttributes::Size() const {
    const qreal size = Current().fontPointSize();
    // fontPointSize is 0 when the format sets no size, hence the fallback. Halves round up: 10.5
    // reads as 11.
    return size > 0 ? static_cast<int>(std::lround(size)) : Current().font().pointSize();
}

void TTextAttributes::SetSize(int size) {
    QTextCharFormat change;
    change.setFontPointSize(size);
    Merge(change);
}

bool TTextAttributes::Bold() const {
    // Heavier weights such as Black count as bold too, DemiBold does not.
    return Current().fontWeight() >= QFont::Bold;
}

void TTextAttributes::SetBold(bool on) {
    QTextCharFormat change;
    change.setFontWeight(on ? QFont::Bold : QFont::Normal);
    Merge(change);
}

bool TTextAttributes::Italic() const {
    return Current().fontItalic();
}

void TTextAttributes::SetItalic(bool on) {
    SetFlag(&QTextCharFormat::setFontItalic, on);
}

bool TTextAttributes::Underline() const {
    return Current().fontUnderline();
}

void TTextAttributes::SetUnderline(bool on) {
    SetFlag(&QTextCharFormat::setFontUnderline, on);
}

void TTextAttributes::Assign(const QFont& font) {
    QTextCharFormat change;
    change.setFontFamilies({font.family()});
    // A font sized in pixels reports -1 here; the text then keeps its size.
    if (font.pointSizeF() > 0) change.setFontPointSize(font.pointSizeF());
    // The flags are set even when false, so that bold, italic, underline or strike-out already on
    // the text is cleared.
    change.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
    change.setFontItalic(font.italic());
    change.setFontUnderline(font.underline());
    change.setFontStrikeOut(font.strikeOut());
    Merge(change);
}
