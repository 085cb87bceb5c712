#pragma once

#include <QSize>

class TControl;
class TLogicElement;

// The size of a control's caption in its font; nothing while the control has no parent, as
// there is nothing to measure with yet.
QSize CaptionExtent(const TControl& control);

// Sizes an element's box to its caption: the caption's extent plus margin, at least minSize,
// each side snapped to the grid. Then repaints and sends the new output point to its lines.
void FitElementToCaption(TLogicElement& element, QSize minSize, QSize margin);
