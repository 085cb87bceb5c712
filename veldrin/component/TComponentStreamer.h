#pragma once

#include "TStreamObject.h"

#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TComponent;
class TStreamHandler;

// Live components to the object tree of the stream formats, and back.
namespace TComponentStreamer {

// The tree of root: its stored properties in declaration order, then the children its
// GetChildren names, each with their own.
TStreamObject WriteTree(const TComponent* root);

// Reads a tree into root: the root's class name is ignored, its name and properties are applied
// to root; every other object is created from its registered class, owned by root, nested in the
// enclosing object. References are resolved once the whole tree exists, in file order, against
// root's components, and against context's for a dotted name such as LogicForm.PopupMenu1; then
// every object hears Loaded: root first, then each object after those nested in it.
// Errors raise the reader's messages ("Class %s not found", "Error reading %s%s%s: %s" ...); the
// objects created so far stay owned by root.
void ReadTree(const TStreamObject& tree, TComponent* root, TComponent* context = nullptr);
// The same, taking the tree apart as it goes: each object's properties and children are freed
// once they have been read, so a large diagram is not held twice, as a tree and as components.
void ReadTree(TStreamObject&& tree, TComponent* root, TComponent* context = nullptr);

// The same read from the binary form, object by object as the stream is parsed: each object is
// made and given its properties as they come, so neither the stream's tree nor a collection's
// items are ever held whole (a diagram's memory is the binary form and the components). What
// differs from reading the parsed tree: when the stream is broken part-way, the objects before
// the break were made (they stay owned by root, as after any failed read).
void ReadBinary(std::string_view binary, TComponent* root, TComponent* context = nullptr);
void ReadBinary(std::istream& binary, TComponent* root, TComponent* context = nullptr);
// The same from any reader's events: parse is called once with the handler to give them to.
void ReadEvents(const std::function<void(TStreamHandler&)>& parse, TComponent* root,
                TComponent* context = nullptr);

// One object's stored properties as a file holds them (references named from root), without
// the objects nested in it.
TStreamObject WriteProperties(const TComponent* object, const TComponent* root);

namespace Detail {
class TTreeReader;
}

// Reads objects into a live diagram as a file read does: each Create makes an object (with those
// nested in it) owned by root and nested in parent; Apply gives a live object the properties of a
// tree, first setting those named in dropped back to their declared defaults. References wait
// for Finish, which resolves them against root (and context) and lets the new objects hear
// Loaded. A reader that is left before Finish frees the objects it made, so a read that fails
// half-way leaves no object behind.
class TObjectReader {
public:
    explicit TObjectReader(TComponent* root, TComponent* context = nullptr);
    ~TObjectReader();
    TObjectReader(const TObjectReader&) = delete;
    TObjectReader& operator=(const TObjectReader&) = delete;

    TComponent* Create(const TStreamObject& tree, TComponent* parent);
    void Apply(TComponent* object, const TStreamObject& tree,
               const std::vector<std::string>& dropped = {});
    void Finish();

private:
    std::unique_ptr<Detail::TTreeReader> reader_;
    bool finished_ = false;
};

} // namespace TComponentStreamer
