#pragma once

#include <QString>
#include <QTextCharFormat>

class QTextEdit;

// The character attributes a formatting command acts on: those of the selected text when at
// least one character is selected, otherwise those used for newly typed text.
class TTextAttributes {
public:
    explicit TTextAttributes(QTextEdit& editor) : editor_(editor) {}

    QString Name() const;
    void SetName(const QString& name);
    int Size() const; // in points
    void SetSize(int size);
    bool Bold() const;
    void SetBold(bool on);
    bool Italic() const;
    void SetItalic(bool on);
    bool Underline() const;
    void SetUnderline(bool on);
    // Takes name, size, bold, italic, underline and strike-out of font.
    void Assign(const QFont& font);

private:
    QTextCharFormat Current() const;
    void Merge(const QTextCharFormat& change);
    void SetFlag(void (QTextCharFormat::*setter)(bool), bool on);

    QTextEdit& editor_;
};
