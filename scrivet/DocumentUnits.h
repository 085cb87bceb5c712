#pragma once

class QTextDocument;

// Files hold paragraph indents and spacing in points; the editor lays its document out in screen
// pixels. The editor's document therefore keeps them in pixels (kPixelsPerPoint of them to a
// point), so that text and ruler markers line up, and is scaled back to points for saving.
inline constexpr double kPixelsPerPoint = 4.0 / 3.0;

// Multiplies every paragraph's left, right, first-line, top and bottom margin by factor, without
// an undo step.
void ScaleParagraphSpacing(QTextDocument& document, double factor);
