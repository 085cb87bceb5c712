/*
 * The published face of one gate input. Values and binding live in the signal input attached to
 * the item, and calls are passed on to it or, for the source, to the gate. Until one is attached,
 * reads give neutral values and writes do nothing.
 */
#include "TmoLogicInput.h"

#include "TLogicLine.h"
#include "TLogicMultiGate.h"
#include "TmoLogicInputs.h"

const TClassInfo& TmoLogicInput::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c("TmoLogicInput", &TCollectionItem::StaticClass());
        c.Bool<TmoLogicInput>("Invert", &TmoLogicInput::Invert, &TmoLogicInput::SetInvert, false);
        c.Ref<TmoLogicInput, TComponent>("LogicInputSource", &TLogicLine::StaticClass(),
                                         &TmoLogicInput::LogicInputSource,
                                         &TmoLogicInput::SetLogicInputSource);
        return c;
    }();
    return info;
}

TmoLogicInput::TmoLogicInput(TCollection* collection) : TCollectionItem(collection) {}

TLogicMultiGate* TmoLogicInput::Element() const {
    // The cast relies on these items being created for a TmoLogicInputs collection and no other
    // kind.
    auto* inputs = static_cast<TmoLogicInputs*>(Collection());
    return inputs ? inputs->Element() : nullptr;
}

bool TmoLogicInput::Invert() const {
    return input_ && input_->Invert();
}

void TmoLogicInput::SetInvert(bool invert) {
    if (input_) input_->SetInvert(invert);
}

TComponent* TmoLogicInput::LogicInputSource() const {
    // A source that is not a component reads as null, the same as no source.
    return input_ ? dynamic_cast<TComponent*>(input_->Source()) : nullptr;
}

void TmoLogicInput::SetLogicInputSource(TComponent* source) {
    // The gate does the binding and wants an index, which is looked up on each call because moving
    // or deleting inputs changes it.
    if (TLogicMultiGate* element = Element(); element && input_)
        element->SetInputSource(element->IndexOfSignalInput(*input_), source);
}

TColor TmoLogicInput::InputColor() const {
    return input_ ? input_->InputColor() : clRed;
}

bool TmoLogicInput::EffectiveInput() const {
    return input_ && input_->Effective();
}

int TmoLogicInput::Depth() const {
    return input_ ? input_->Depth() : 0;
}

QPoint TmoLogicInput::LeadStart() const {
    TLogicMultiGate* element = Element();
    // Leads begin at the gate's left edge, hence x 0; y follows the item's current place in the
    // collection.
    return {0, element ? element->InputLeadY(Index()) : 0};
}

void TmoLogicInput::InputChanged(bool value, bool force) {
    if (input_) input_->InputChanged(value, force);
}
