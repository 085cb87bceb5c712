/*
 * A typed layer over the general collection: the base stores and creates the items, and this class
 * returns them as gate inputs and finds the marked one.
 */
#include "TmoLogicInputs.h"

#include "TLogicMultiGate.h"
#include "TmoLogicInput.h"

const TClassInfo& TmoLogicInputs::StaticClass() {
    static const TClassInfo info("TmoLogicInputs", &TCollection::StaticClass());
    return info;
}

TmoLogicInputs::TmoLogicInputs(TLogicMultiGate* element)
    : TCollection(
          TmoLogicInput::StaticClass(),
          [](TCollection* c) { return std::make_unique<TmoLogicInput>(c); }, element),
      element_(element) {}

TmoLogicInput* TmoLogicInputs::Items(int index) const {
    // The cast holds because the factory given to the base constructor creates TmoLogicInput
    // items.
    return static_cast<TmoLogicInput*>(TCollection::Items(index));
}

TmoLogicInput* TmoLogicInputs::Add() {
    return static_cast<TmoLogicInput*>(TCollection::Add());
}

TmoLogicInput* TmoLogicInputs::FirstMarked() const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Marked()) return Items(i);
    return nullptr;
}
