#pragma once

// Settings of Qt's widget painting that the programs make before their QApplication exists.
namespace WidgetPainting {

// Before it paints a widget that asked for a paint, Qt searches the widget's parent for opaque
// siblings above it, to leave out what they cover. A sheet holds thousands of elements as
// siblings on one panel, so the search costs each of them the whole panel: a sheet's first paint
// grew with the square of its elements (a third of opening 10,000 of them). Elements seldom
// overlap, so the search saves next to nothing here; Qt's own switch turns it off. What is
// painted is the same: a sibling above is still painted after what lies under it.
void PrepareBeforeApplication();

} // namespace WidgetPainting
