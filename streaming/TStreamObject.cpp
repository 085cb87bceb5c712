#include "TStreamObject.h"

#include "TTreeWalker.h"

TStreamObject::TStreamObject(std::string className, std::string name)
    : ClassName(std::move(className)), Name(std::move(name)) {}

TStreamObject::~TStreamObject() {
    if (Children.empty()) return;
    std::vector<TStreamObject> pending = std::move(Children);
    Children.clear();
    while (!pending.empty()) {
        TStreamObject last = std::move(pending.back());
        pending.pop_back();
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

const TStreamValue* TStreamObject::FindProperty(std::string_view name) const {
    for (const TStreamProperty& property : Properties) {
        if (property.Name == name) return &property.Value;
    }
    return nullptr;
}

void TStreamObject::Accept(TStreamHandler& handler) const {
    TTreeWalker(handler).Walk(*this);
}
