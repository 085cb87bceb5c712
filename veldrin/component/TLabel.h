#pragma once

#include "TGraphicControl.h"
#include "TWinControl.h"
#include "WrappedText.h"

// A plain text label drawn on its parent. With AutoSize on (the default) it takes the size of
// its text: one line, or, with WordWrap on, the wrapped text at its current width.
class TLabel : public TGraphicControl {
    Q_OBJECT
    V_DECLARE_CLASS(TLabel)
public:
    explicit TLabel(TComponent* owner = nullptr);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    // The size the text needs, measured in the label's font.
    QSize TextExtent() const;
    // A wrapped caption longer than this is measured and drawn from a layout of its own, kept
    // once per text, width and font, that draws only the lines being painted; a shorter one goes
    // through the painter's word wrap whole.
    static constexpr int kLongCaption = WrappedText::kPiece;
    void AdjustBounds();

    // Publishes the label's properties in their declaration order; descendants call it.
    static void PublishLabelProperties(TClassInfo& c);

protected:
    void paintEvent(QPaintEvent* e) override;
    void CaptionChanged() override;
    void FontChanged() override;
    void BoundsChanged() override;
    void Loaded() override;

private:
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
    bool adjusting_ = false;
    // The wrapped layout of a long caption.
    const WrappedText& LongLayout() const;
    mutable WrappedText long_;
};
