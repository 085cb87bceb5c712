#pragma once

#include "TLogicConnect.h"

#include <QPen>
#include <QSize>

// What the sending and receiving connectors share beyond their family base: the 60 x 20 box
// that grows with its caption, the recording of the input (the state is the effective input),
// "Change description", and the outline, solid while bound and dashed while not.
//
// It declares no class information of its own: to the class registry, diagram files and the
// inspector the connectors derive from TLogicConnect directly.
class TLogicConnector : public TLogicConnect {
public:
    static constexpr int kMinWidth = 60;
    static constexpr int kMinHeight = 20;
    // Room around the caption: 3 pixels above and below, the text's margin and the arrow head.
    static constexpr QSize kCaptionMargin{6 + 2 * 5, 6};

    explicit TLogicConnector(TComponent* owner = nullptr);

    int MinWidth() const { return kMinWidth; }
    int MinHeight() const { return kMinHeight; }
    // The effective input, recorded.
    bool Evaluate(bool value) override;
    // Sizes the box to the caption in its font, at least 60 x 20, on the grid; repaints and
    // sends the output point to the lines.
    void FitToCaption();
    void ChangeDescriptionClick();

protected:
    void InputUnbound(TSignalInput& input, ISignalSource* oldSource) override;
    void InputBound(TSignalInput& input) override;
    // A pen of colour, solid while LogicInputSource is set, dashed while not.
    QPen OutlinePen(TColor color) const;
    // The caption in the font's colour, its cell's top-left corner at (x, y).
    void PaintCaption(QPainter& canvas, int x, int y) const;
};
