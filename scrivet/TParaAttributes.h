#pragma once

#include <Qt>
#include <functional>

class QTextBlock;
class QTextBlockFormat;
class QTextEdit;

// The paragraph attributes of the selection (of the caret's paragraph without one). Reading gives
// those of the paragraph where the selection starts; writing changes every selected paragraph.
//
// Indents are in points. FirstIndent is where the first line of a paragraph starts, LeftIndent
// where its other lines start relative to the first one, RightIndent the distance of every line
// from the right edge.
class TParaAttributes {
public:
    explicit TParaAttributes(QTextEdit& editor) : editor_(editor) {}

    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment alignment);
    int FirstIndent() const;
    void SetFirstIndent(int points);
    int LeftIndent() const;
    void SetLeftIndent(int points);
    int RightIndent() const;
    void SetRightIndent(int points);
    bool Bullets() const;
    void SetBullets(bool on);

private:
    QTextBlock StartBlock() const;
    // Runs change on the format of every selected paragraph and stores the result.
    void ChangeEachBlock(const std::function<void(QTextBlock, QTextBlockFormat&)>& change);

    QTextEdit& editor_;
};
