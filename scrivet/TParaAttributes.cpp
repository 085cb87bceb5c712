/*
 * Reads and changes the alignment, indents and bullets of paragraphs directly in the editor's
 * document, keeping no copy between calls. Getters look at the block where the selection starts.
 * The alignment and indent setters pass a small change to ChangeEachBlock, while SetBullets works
 * on text lists. Indents are whole points outside and pixels inside, and the first and left
 * indents are both computed from a block's left margin and text indent.
 */
#include "TParaAttributes.h"

#include "DocumentUnits.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <algorithm>
#include <cmath>

namespace {

// The editor's document holds pixels (see DocumentUnits.h).
int Points(qreal pixels) {
    // Rounds to the nearest point, because truncating would turn a stored 35.99 into 35.
    return static_cast<int>(std::lround(pixels / kPixelsPerPoint));
}

qreal Pixels(int points) {
    return points * kPixelsPerPoint;
}

bool IsBullet(QTextListFormat::Style style) {
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

// A paragraph's first line starts at leftMargin + textIndent, its other lines at leftMargin.
int FirstIndentOf(const QTextBlockFormat& format) {
    return Points(format.leftMargin() + format.textIndent());
}

int LeftIndentOf(const QTextBlockFormat& format) {
    return Points(-format.textIndent());
}

// Lines never start left of the text area.
void SetIndents(QTextBlockFormat& format, int firstIndent, int leftIndent) {
    // The sum uses firstIndent before it is clamped. First 36 and left 18 give a left margin of 54
    // and a text indent of -18; first 10 and left -20 give 0 and 10, so the left indent then reads
    // back as -10.
    const int otherLines = std::max(0, firstIndent + leftIndent);
    firstIndent = std::max(0, firstIndent);
    format.setLeftMargin(Pixels(otherLines));
    format.setTextIndent(Pixels(firstIndent - otherLines));
}

} // namespace

QTextBlock TParaAttributes::StartBlock() const {
    const QTextCursor cursor = editor_.textCursor();
    return editor_.document()->findBlock(cursor.selectionStart());
}

void TParaAttributes::ChangeEachBlock(
    const std::function<void(QTextBlock, QTextBlockFormat&)>& change) {
    const QTextCursor selection = editor_.textCursor();
    QTextDocument* document = editor_.document();
    const QTextBlock last = document->findBlock(selection.selectionEnd());
    QTextCursor cursor(document);
    // The edit block makes the change to all paragraphs a single undo step.
    cursor.beginEditBlock();
    for (QTextBlock block = document->findBlock(selection.selectionStart()); block.isValid();
         block = block.next()) {
        // setBlockFormat replaces the whole format, so the change starts from the block's own one
        // to keep its other properties.
        QTextBlockFormat format = block.blockFormat();
        change(block, format);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        if (block == last) break;
    }
    cursor.endEditBlock();
}

Qt::Alignment TParaAttributes::Alignment() const {
    return StartBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
}

void TParaAttributes::SetAlignment(Qt::Alignment alignment) {
    ChangeEachBlock([&](QTextBlock, QTextBlockFormat& format) { format.setAlignment(alignment); });
}

int TParaAttributes::FirstIndent() const {
    return FirstIndentOf(StartBlock().blockFormat());
}

void TParaAttributes::SetFirstIndent(int points) {
    ChangeEachBlock([&](QTextBlock, QTextBlockFormat& format) {
        // Passing the current left indent on keeps the offset between the lines, so the whole
        // paragraph moves with its first line.
        SetIndents(format, points, LeftIndentOf(format));
    });
}

int TParaAttributes::LeftIndent() const {
    return LeftIndentOf(StartBlock().blockFormat());
}

void TParaAttributes::SetLeftIndent(int points) {
    ChangeEachBlock([&](QTextBlock, QTextBlockFormat& format) {
        SetIndents(format, FirstIndentOf(format), points);
    });
}

int TParaAttributes::RightIndent() const {
    return Points(StartBlock().blockFormat().rightMargin());
}

void TParaAttributes::SetRightIndent(int points) {
    ChangeEachBlock([&](QTextBlock, QTextBlockFormat& format) {
        format.setRightMargin(Pixels(std::max(0, points)));
    });
}

bool TParaAttributes::Bullets() const {
    const QTextList* list = StartBlock().textList();
    // A numbered list counts as no bullets.
    return list && IsBullet(list->format().style());
}

void TParaAttributes::SetBullets(bool on) {
    QTextCursor cursor = editor_.textCursor();
    cursor.beginEditBlock();
    if (on) {
        QTextListFormat format;
        format.setStyle(QTextListFormat::ListDisc);
        format.setIndent(1);
        // Puts all selected paragraphs into one new list.
        cursor.createList(format);
    } else {
        QTextDocument* document = editor_.document();
        const QTextBlock last = document->findBlock(cursor.selectionEnd());
        for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid();
             block = block.next()) {
            if (QTextList* list = block.textList()) {
                list->remove(block);
                QTextCursor blockCursor(block);
                // Read after the removal, so that storing it does not put the block back into the
                // list. Qt adds the list's indent to a removed block; setting 0 brings the
                // paragraph back to the margin.
                QTextBlockFormat format = block.blockFormat();
                format.setIndent(0);
                blockCursor.setBlockFormat(format);
            }
            if (block == last) break;
        }
    }
    cursor.endEditBlock();
}
