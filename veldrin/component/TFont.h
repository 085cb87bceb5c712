#pragma once

#include "Colors.h"
#include "TPersistent.h"

#include <QFont>
#include <functional>

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
enum TFontPitch { fpDefault, fpVariable, fpFixed };
constexpr int DEFAULT_CHARSET = 1;

// The font sub-object of a control: the stored values stay as given (a name this system lacks is
// kept), while ToQFont() picks the nearest font the system has.
class TFont : public TPersistent {
    V_DECLARE_CLASS(TFont)
public:
    TFont();

    int Charset() const { return charset_; }
    void SetCharset(int v);
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    int Height() const { return height_; }
    void SetHeight(int v);
    const QString& Name() const { return name_; }
    void SetName(const QString& v);
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch v);
    int Size() const;
    void SetSize(int points);
    int Style() const { return style_; } // bit mask of TFontStyle
    void SetStyle(int v);

    void Assign(const TFont& other);
    bool SameAs(const TFont& other) const;
    QFont ToQFont() const;

    std::function<void()> OnChange;

private:
    void Changed();
    int charset_ = DEFAULT_CHARSET;
    TColor color_ = clWindowText;
    int height_ = -11;
    QString name_ = QStringLiteral("MS Sans Serif");
    TFontPitch pitch_ = fpDefault;
    int style_ = 0;
};
