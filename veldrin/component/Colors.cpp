/*
 * Converts colours between the TColor number, Qt's QColor and text such as clRed or $00123456. One
 * name table serves both text directions, with numbers for colours that have no name. A value
 * whose top byte is FF holds an index into the system colours, looked up in the application's
 * palette at each conversion; converting a QColor back gives plain red, green and blue, so that
 * index is not recovered.
 */
#include "Colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace {
struct TColorName {
    TColor color;
    const char* name;
};
// Searched from the top, first match wins. The spelling here is the one written out; reading
// ignores case.
constexpr std::array kColorNames{
    TColorName{clBlack, "clBlack"},
    TColorName{clMaroon, "clMaroon"},
    TColorName{clGreen, "clGreen"},
    TColorName{clOlive, "clOlive"},
    TColorName{clNavy, "clNavy"},
    TColorName{clPurple, "clPurple"},
    TColorName{clTeal, "clTeal"},
    TColorName{clGray, "clGray"},
    TColorName{clSilver, "clSilver"},
    TColorName{clRed, "clRed"},
    TColorName{clLime, "clLime"},
    TColorName{clYellow, "clYellow"},
    TColorName{clBlue, "clBlue"},
    TColorName{clFuchsia, "clFuchsia"},
    TColorName{clAqua, "clAqua"},
    TColorName{clWhite, "clWhite"},
    TColorName{clMoneyGreen, "clMoneyGreen"},
    TColorName{clSkyBlue, "clSkyBlue"},
    TColorName{clCream, "clCream"},
    TColorName{clMedGray, "clMedGray"},
    TColorName{clScrollBar, "clScrollBar"},
    TColorName{clBackground, "clBackground"},
    TColorName{clActiveCaption, "clActiveCaption"},
    TColorName{clInactiveCaption, "clInactiveCaption"},
    TColorName{clMenu, "clMenu"},
    TColorName{clWindow, "clWindow"},
    TColorName{clWindowFrame, "clWindowFrame"},
    TColorName{clMenuText, "clMenuText"},
    TColorName{clWindowText, "clWindowText"},
    TColorName{clCaptionText, "clCaptionText"},
    TColorName{clActiveBorder, "clActiveBorder"},
    TColorName{clInactiveBorder, "clInactiveBorder"},
    TColorName{clAppWorkSpace, "clAppWorkSpace"},
    TColorName{clHighlight, "clHighlight"},
    TColorName{clHighlightText, "clHighlightText"},
    TColorName{clBtnFace, "clBtnFace"},
    TColorName{clBtnShadow, "clBtnShadow"},
    TColorName{clGrayText, "clGrayText"},
    TColorName{clBtnText, "clBtnText"},
    TColorName{clInactiveCaptionText, "clInactiveCaptionText"},
    TColorName{clBtnHighlight, "clBtnHighlight"},
    TColorName{cl3DDkShadow, "cl3DDkShadow"},
    TColorName{cl3DLight, "cl3DLight"},
    TColorName{clInfoText, "clInfoText"},
    TColorName{clInfoBk, "clInfoBk"},
    TColorName{clNone, "clNone"},
    TColorName{clDefault, "clDefault"},
};

// Several indices share one palette role, and an index not listed gets the window colour. The
// palette is fetched on each call, so a changed one takes effect at the next conversion.
QColor SystemColor(int index) {
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 5: return pal.color(QPalette::Base);
    case 8: case 7: case 18: return pal.color(QPalette::Text);
    case 13: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 15: case 4: case 22: return pal.color(QPalette::Button);
    case 16: return pal.color(QPalette::Mid);
    case 17: return pal.color(QPalette::PlaceholderText);
    case 20: return pal.color(QPalette::Light);
    case 21: return pal.color(QPalette::Shadow);
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Window);
    }
}
} // namespace

QColor ColorToQColor(TColor color) {
    // For example, 0xFF000005 has the mark in its top byte and index 5 below it, which gives the
    // palette's Base colour.
    if ((uint32_t(color) & 0xFF000000u) == 0xFF000000u) return SystemColor(color & 0xFF);
    // Has to come before the channels are split, or the low bytes of clNone would be painted as a
    // colour.
    if (color == clNone) return Qt::transparent;
    const uint32_t v = uint32_t(color);
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Alpha is dropped, so the transparent colour made from clNone comes back as 0, not as clNone.
TColor QColorToColor(const QColor& color) {
    return TColor(uint32_t(color.red()) | (uint32_t(color.green()) << 8) |
                  (uint32_t(color.blue()) << 16));
}

std::optional<QString> ColorToIdent(TColor color) {
    for (const auto& entry : kColorNames)
        if (entry.color == color) return QString::fromLatin1(entry.name);
    return std::nullopt;
}

std::optional<TColor> IdentToColor(const QString& ident) {
    for (const auto& entry : kColorNames)
        if (ident.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) return entry.color;
    return std::nullopt;
}

QString ColorToString(TColor color) {
    if (auto name = ColorToIdent(color)) return *name;
    // Padded to eight digits, so 0x123456 becomes $00123456, which StringToColor reads back to the
    // same value.
    return QStringLiteral("$%1").arg(uint32_t(color), 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<TColor> StringToColor(const QString& text) {
    const QString t = text.trimmed();
    if (auto c = IdentToColor(t)) return c;
    bool ok = false;
    qint64 v = t.startsWith('$') ? t.mid(1).toLongLong(&ok, 16) : t.toLongLong(&ok, 10);
    // The range takes both the signed and the unsigned spelling of 32 bits: -16777211 and
    // $FF000005 give the same colour. Empty text fails in toLongLong and yields nothing.
    if (!ok || v < INT32_MIN || v > qint64(UINT32_MAX)) return std::nullopt;
    return TColor(uint32_t(v));
}
