#pragma once

#include <QByteArray>
#include <cstddef>

class TComponent;
class TStreamObject;

// How the diagram window tells whether a diagram changed since it was last opened or saved:
// it compares what a save would write, without what only the view or a run changes.
namespace DiagramChanges {

// A digest of the diagram under root as Save would write it, leaving out the page control's
// bounds and active page, the scroll boxes' bounds and scroll positions, the panels' scrolled
// offsets and the switches' LogicState (operated in Run mode). Two diagrams with the same
// design give the same digest.
std::size_t DesignDigest(const TComponent* root);

// The diagram under root in the component text format, as Save writes the diagram file.
QByteArray DiagramText(const TComponent* root);
// The same from the tree TComponentStreamer::WriteTree wrote of the diagram.
QByteArray DiagramText(const TStreamObject& picture);

} // namespace DiagramChanges
