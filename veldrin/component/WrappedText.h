#pragma once

#include <QFont>
#include <QString>

#include <vector>

class QPainter;
class QPaintDevice;
class QRect;

// The word-wrapped layout of a plain text at one width in one font, line for line what the
// painter's word wrap (QPainter::drawText and QFontMetrics::boundingRect with Qt::TextWordWrap)
// makes of it. The text is laid out a piece at a time, so the cost and the memory grow with the
// text's length and not faster: each piece is shaped, its complete lines are kept (where each
// starts and its top) and the next piece starts at the first line not yet complete. Drawing
// shapes again only the lines that meet the part being painted. A piece repeating one already
// laid out (same characters, starting at the same fraction of a pixel) takes its lines from it.
class WrappedText {
public:
    // Lays out `text` (nothing is copied: the string is shared) at `width` pixels. `piece` is
    // the number of characters shaped at a time; a text no longer than it is laid out in one go.
    void Layout(const QString& text, const QFont& font, int width, int piece = kPiece);

    // True when the layout is of this text, font and width.
    bool Matches(const QString& text, const QFont& font, int width) const;

    // The height of the wrapped text, rounded up to whole pixels, as the painter measures it.
    int Height() const { return height_; }
    int LineCount() const { return int(lines_.size()); }

    // Draws the lines that meet `exposed` into `rect` (its width is the layout's), clipped to
    // `rect` as the painter's word wrap clips.
    void Draw(QPainter& p, const QRect& rect, const QRect& exposed) const;

    static constexpr int kPiece = 1024;

private:
    struct Line {
        int start;  // first character
        double top; // position from the top of the text
    };

    // Lays out lines from character `from` on, at most `piece` characters of text (more when
    // one line is longer), and calls `take(start, top, textLine)` for each complete line;
    // returns where the next piece starts (the text's length at its end).
    template <class Take>
    int LayOutPiece(int from, double& height, int piece, const QPaintDevice* device, Take&& take,
                    int* shaped = nullptr) const;

    // The most pieces remembered during one layout for reuse.
    static constexpr size_t kKnownPieces = 4096;

    QString text_;
    QFont font_;
    int width_ = -1;
    int piece_ = kPiece;
    int height_ = 0;
    double leading_ = 0;
    std::vector<Line> lines_;
};
