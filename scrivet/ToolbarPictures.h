#pragma once

#include <QIcon>
#include <QPixmap>

// The toolbar's pictures, drawn here on a 16-pixel grid (and at twice that for screens that
// scale), so the program carries no picture files.
enum class TToolbarPicture {
    New,
    Open,
    Save,
    Print,
    Cut,
    Copy,
    Paste,
    Undo,
    Bold,
    Italic,
    Underline,
    AlignLeft,
    AlignCenter,
    AlignRight,
    Bullets,
};

QIcon ToolbarIcon(TToolbarPicture picture);

// The program's own picture (a written page and a pen), size pixels square.
QPixmap ProgramPicture(int size);
