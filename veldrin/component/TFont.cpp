/*
 * Holds the stored values of a font and tells its owner through OnChange when one of them changes.
 * The setters and Assign compare first and then go through Changed(), so setting an equal value
 * causes no notification. Size is only another view of the height, and ToQFont() builds a fresh
 * QFont from the values at each call.
 */
#include "TFont.h"

#include <QFontDatabase>
#include <cmath>

const TClassInfo& TFont::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TFont", &TPersistent::StaticClass());
        c.Int<TFont>("Charset", &TFont::Charset, &TFont::SetCharset, {}, "TFontCharset");
        c.Int<TFont>("Color", &TFont::Color, &TFont::SetColor, {}, "TColor");
        c.Int<TFont>("Height", &TFont::Height, &TFont::SetHeight, {});
        c.Str<TFont>("Name", &TFont::Name, &TFont::SetName, "TFontName");
        c.Enum<TFont, TFontPitch>("Pitch", "TFontPitch", {"fpDefault", "fpVariable", "fpFixed"},
                                  &TFont::Pitch, &TFont::SetPitch, fpDefault);
        TPropInfo& size = c.Int<TFont>("Size", &TFont::Size, &TFont::SetSize, {});
        // Size is computed from Height and has no field, so it reports itself as not stored;
        // Height carries the value.
        size.Stored = [](const TPersistent*) { return false; };
        c.Set<TFont>("Style", "TFontStyles", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"},
                     &TFont::Style, &TFont::SetStyle);
        return c;
    }();
    return info;
}

TFont::TFont() = default;

void TFont::Changed() {
    if (OnChange) OnChange();
}

#define V_FONT_SETTER(Setter, member)                                                              \
    if (member == v) return;                                                                       \
    member = v;                                                                                    \
    Changed();

void TFont::SetCharset(int v) { V_FONT_SETTER(SetCharset, charset_) }
void TFont::SetColor(TColor v) { V_FONT_SETTER(SetColor, color_) }
void TFont::SetHeight(int v) { V_FONT_SETTER(SetHeight, height_) }
void TFont::SetName(const QString& v) { V_FONT_SETTER(SetName, name_) }
void TFont::SetPitch(TFontPitch v) { V_FONT_SETTER(SetPitch, pitch_) }
void TFont::SetStyle(int v) { V_FONT_SETTER(SetStyle, style_) }
#undef V_FONT_SETTER

// Heights are in pixels at 96 dots per inch; negative heights exclude the internal leading.
int TFont::Size() const { return -int(std::lround(height_ * 72.0 / 96.0)); }
// 8 points give 10.67, rounded to 11, so the height becomes -11; Size() turns that into 8.25 and
// returns 8. Heights between two point sizes are rounded, so Size() followed by SetSize() can
// change the height.
void TFont::SetSize(int points) { SetHeight(-int(std::lround(points * 96.0 / 72.0))); }

// Copies the fields directly instead of calling the setters, so listeners hear once, after all six
// values are in place. OnChange itself is not copied: each font keeps its own listener.
void TFont::Assign(const TFont& other) {
    if (SameAs(other)) return;
    charset_ = other.charset_;
    color_ = other.color_;
    height_ = other.height_;
    name_ = other.name_;
    pitch_ = other.pitch_;
    style_ = other.style_;
    Changed();
}

bool TFont::SameAs(const TFont& other) const {
    return charset_ == other.charset_ && color_ == other.color_ && height_ == other.height_ &&
           name_ == other.name_ && pitch_ == other.pitch_ && style_ == other.style_;
}

QFont TFont::ToQFont() const {
    QFont f;
    // Fonts named by old diagrams may be missing here: fall back on a sans-serif face with the
    // metrics of the common Windows fonts.
    f.setFamilies({name_, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(pitch_ == fpFixed ? QFont::Monospace : QFont::SansSerif);
    // Qt needs a pixel size above zero, so a height of 0 becomes 1. The sign is dropped: -11 and
    // 11 both ask for 11 pixels.
    f.setPixelSize(std::max(1, std::abs(height_)));
    // Each style is the bit at its enum position: a mask of 5 is fsBold (1) plus fsUnderline (4).
    f.setBold(style_ & (1 << fsBold));
    f.setItalic(style_ & (1 << fsItalic));
    f.setUnderline(style_ & (1 << fsUnderline));
    f.setStrikeOut(style_ & (1 << fsStrikeOut));
    return f;
}
