/*
 * Multiplies the margins of a document's paragraphs in place, block by block, and hands the
 * document back with the undo setting and modified flag it came with.
 */
#include "DocumentUnits.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

void ScaleParagraphSpacing(QTextDocument& document, double factor) {
    const bool undo = document.isUndoRedoEnabled();
    const bool modified = document.isModified();
    // Qt clears the undo stack when undo is switched off, so steps recorded before this call are
    // gone even though the setting returns.
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        // Zero times any factor is zero, so such blocks are left unwritten.
        if (format.leftMargin() == 0 && format.rightMargin() == 0 && format.textIndent() == 0 &&
            format.topMargin() == 0 && format.bottomMargin() == 0)
            continue;
        format.setLeftMargin(format.leftMargin() * factor);
        format.setRightMargin(format.rightMargin() * factor);
        format.setTextIndent(format.textIndent() * factor);
        format.setTopMargin(format.topMargin() * factor);
        format.setBottomMargin(format.bottomMargin() * factor);
        // With factor 4/3 a 12-point indent becomes 16 pixels; 3/4 turns it back into 12.
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    document.setUndoRedoEnabled(undo);
    // Setting block formats marks the document modified, so the flag is put back after the loop.
    document.setModified(modified);
}
