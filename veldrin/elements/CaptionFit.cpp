/*
 * Measures a control's caption and sizes an element's box around it.
 */
#include "CaptionFit.h"

#include "Grid.h"
#include "TLogicElement.h"

#include <QFontMetrics>
#include <algorithm>

QSize CaptionExtent(const TControl& control) {
    if (!control.Parent()) return {0, 0};
    const QFontMetrics metrics(control.font());
    return {metrics.horizontalAdvance(control.Caption()), metrics.height()};
}

void FitElementToCaption(TLogicElement& element, QSize minSize, QSize margin) {
    const QSize text = CaptionExtent(element);
    // The margin is added before the comparison: a caption 60 wide with margin 10 gives 70, which
    // replaces a minimum of 50.
    const int width = SnapToGrid(std::max(minSize.width(), text.width() + margin.width()));
    const int height = SnapToGrid(std::max(minSize.height(), text.height() + margin.height()));
    element.SetBounds(element.Left(), element.Top(), width, height);
    element.update();
    // Sent after SetBounds, so the new box is already in place.
    element.BroadcastOutputPosition();
}
