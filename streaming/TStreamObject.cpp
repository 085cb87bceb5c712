/*
 * Builds and searches one node of the object tree, and takes a subtree apart with a work list on
 * the heap so that its depth costs no machine stack.
 */
#include "TStreamObject.h"

#include "TTreeWalker.h"

#include <algorithm>

TStreamObject::TStreamObject(std::string className, std::string name)
    : ClassName(std::move(className)), Name(std::move(name)) {}

TStreamObject::~TStreamObject() {
    if (Children.empty()) return;
    std::vector<TStreamObject> pending = std::move(Children);
    Children.clear();
    while (!pending.empty()) {
        TStreamObject last = std::move(pending.back());
        pending.pop_back();
        // Children move to the list before last dies, so its own destructor finds none and returns
        // at once.
        for (TStreamObject& child : last.Children)
            pending.push_back(std::move(child));
        last.Children.clear();
    }
}

TObjectHeader TStreamObject::Header() const {
    return {Flags, Position, ClassName, Name};
}

void TStreamObject::AddProperty(std::string name, TStreamValue value) {
    Properties.push_back({std::move(name), std::move(value)});
}

// Compares names exactly, case included, and returns the first match when a name was added twice.
const TStreamValue* TStreamObject::FindProperty(std::string_view name) const {
    const auto found =
        std::find_if(Properties.begin(), Properties.end(),
                     [&](const TStreamProperty& property) { return property.Name == name; });
    return found == Properties.end() ? nullptr : &found->Value;
}

void TStreamObject::Accept(TStreamHandler& handler) const {
    TTreeWalker(handler).Walk(*this);
}
