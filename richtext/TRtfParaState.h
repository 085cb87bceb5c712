#pragma once

// The paragraph attributes of RTF text as its control words state them. Lengths are in twips
// (1/20 point).
struct TRtfParaState {
    enum TAlign : unsigned char { kLeft, kCenter, kRight, kJustify };

    TAlign align = kLeft;
    int leftIndent = 0;  // \li
    int rightIndent = 0; // \ri
    int firstIndent = 0; // \fi, relative to the left indent
    int spaceBefore = 0; // \sb
    int spaceAfter = 0;  // \sa
    int listStyle = 0;   // a QTextListFormat::Style from \pn, 0 for none
    int listOverride = 0; // \ls, 0 for none

    bool operator==(const TRtfParaState&) const = default;
};
