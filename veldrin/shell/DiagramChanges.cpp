/*
 * Reduces a diagram to a number that changes with its design, and turns it into the text that is
 * saved. Both start from the tree TComponentStreamer::WriteTree makes; the digest strips view
 * state from its own copy, while the text keeps everything. Digests come from std::hash, so
 * compare them within one run of the program and do not store them.
 */
#include "DiagramChanges.h"

#include "BinaryStream.h"
#include "StreamConverters.h"
#include "TComponentStreamer.h"
#include "TStreamObject.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace {

// The properties that stay keep their order, which matters because the digest is taken over the
// written bytes. Names the object lacks are ignored.
void Drop(TStreamObject& object, std::initializer_list<std::string_view> names) {
    auto& props = object.Properties;
    props.erase(std::remove_if(props.begin(), props.end(),
                               [&](const TStreamProperty& p) {
                                   return std::find(names.begin(), names.end(), p.Name) !=
                                          names.end();
                               }),
                props.end());
}

// What the window's size, the scroll bars, the chosen tab and Run mode change: not the design.
void DropViewState(TStreamObject& root) {
    Drop(root, {"Left", "Top", "Width", "Height", "ActivePage"});
    std::vector<TStreamObject*> pending;
    for (TStreamObject& child : root.Children)
        pending.push_back(&child);
    // The order of the visits does not matter, since each object is edited in place. No Children
    // list changes size meanwhile, so the stored pointers stay valid.
    while (!pending.empty()) {
        TStreamObject* object = pending.back();
        pending.pop_back();
        // A panel loses just its offsets, so a change of its Width or Height still counts as a
        // change of the design.
        if (object->ClassName == "TScrollBox")
            Drop(*object, {"Left", "Top", "Width", "Height", "HorzScrollBar.Position",
                           "VertScrollBar.Position"});
        else if (object->ClassName == "TPanel")
            Drop(*object, {"Left", "Top"});
        else if (object->ClassName == "TLogicInput")
            Drop(*object, {"LogicState"});
        for (TStreamObject& child : object->Children)
            pending.push_back(&child);
    }
}

} // namespace

namespace DiagramChanges {

std::size_t DesignDigest(const TComponent* root) {
    if (!root) return 0;
    TStreamObject tree = TComponentStreamer::WriteTree(root);
    DropViewState(tree);
    return std::hash<std::string_view>{}(WriteBinaryStream(tree));
}

QByteArray DiagramText(const TComponent* root) {
    return DiagramText(TComponentStreamer::WriteTree(root));
}

QByteArray DiagramText(const TStreamObject& picture) {
    const std::string text = BinaryToText(WriteBinaryStream(picture));
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace DiagramChanges
