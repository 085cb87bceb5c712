#pragma once

#include "Colors.h"
#include "TCollection.h"

#include <QPoint>

class TComponent;
class TLogicMultiGate;
class TSignalInput;

// One input of an n-input gate, an item of its LogicInputs: its inversion and the line feeding
// it, published; its lead, colour and recorded value. The signal side (handler, depth guard,
// binding) is the element's input at the same place, which the element attaches when the item
// joins the collection.
class TmoLogicInput : public TCollectionItem {
    V_DECLARE_CLASS(TmoLogicInput)
public:
    static constexpr int kLeadLength = 15;

    explicit TmoLogicInput(TCollection* collection);

    bool Invert() const;
    // As the element's Invert writer: the value last received is delivered again, inverted anew.
    void SetInvert(bool invert);
    TComponent* LogicInputSource() const;
    // Unbinds the old line (its end moves aside) and binds the new one, whose end moves onto
    // this input's slot. Never deletes the item.
    void SetLogicInputSource(TComponent* source);

    TColor InputColor() const;
    // The value last received XOR Invert.
    bool EffectiveInput() const;
    int Depth() const;
    // The lead runs from LeadStart kLeadLength pixels to the right, in element coordinates.
    QPoint LeadStart() const;
    int LeadLength() const { return kLeadLength; }

    // Set by a right-click on the lead while the input menu is open.
    bool Marked() const { return marked_; }
    void SetMarked(bool marked) { marked_ = marked; }

    // The state handler registered with the line.
    void InputChanged(bool value, bool force);

    TSignalInput* SignalInput() const { return input_; }
    void AttachSignalInput(TSignalInput* input) { input_ = input; }

private:
    TLogicMultiGate* Element() const;

    TSignalInput* input_ = nullptr;
    bool marked_ = false;
};
