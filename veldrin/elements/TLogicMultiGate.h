#pragma once

#include "TLogicMultiOp.h"

#include <memory>

class TCollectionItem;
class TmoLogicInput;
class TmoLogicInputs;

// What the n-input kinds (AND, OR, voting) share beyond their family base: the LogicInputs
// collection, which grows by one input each time a wire end is dropped on the gate and shrinks
// when an input is disconnected or its line destroyed; the layout of the inputs and the height
// that follows from it; the two popup menus, opened by code from a right-click (the output menu
// right of the input leads, the input menu on a lead, for the input it marks); and painting of
// body and leads.
//
// It declares no class information of its own: to the class registry, diagram files and the
// inspector the kinds derive from TLogicMultiOp directly.
class TLogicMultiGate : public TLogicMultiOp {
public:
    static constexpr int kWidth = 50;
    static constexpr int kBodyLeft = 15;
    static constexpr int kBodyRight = 35;
    static constexpr int kFirstInputY = 10;
    static constexpr int kInputSpacing = 10;
    static constexpr int kStandardHeight = 50;
    // Right-clicks right of this x open the output menu.
    static constexpr int kRightClickSplit = 15;
    static constexpr int kHitTolerance = 4;

    // Input menu items, by position.
    enum TInputMenuItem { imInvertInput, imMoveInputUp, imMoveInputDown, imDisconnectInput };

    explicit TLogicMultiGate(TComponent* owner = nullptr);
    ~TLogicMultiGate() override;

    TmoLogicInputs* LogicInputs() const { return logicInputs_.get(); }
    // The layout: the gate's height and each input's lead y for n inputs.
    static int LayoutHeight(int inputCount);
    static int LayoutInputY(int inputCount, int index);
    int InputLeadY(int index) const override;
    int IndexOfSignalInput(const TSignalInput& input) const;

    // The state from the effective inputs of all items.
    virtual bool Evaluate() const = 0;
    // Evaluate, handed to SetLogicState.
    void Reevaluate();

    // The output menu is the element's popup menu (Menu()); the input menu acts on the marked
    // input.
    TPopupMenu* InputMenu() const { return inputMenu_.get(); }
    void InvertMarkedInputClick();
    void MoveInputUpClick();
    void MoveInputDownClick();
    void DisconnectMarkedInputClick();

    void LineDragDrop(const TLogicLineDragObject& source, int x, int y) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

    // Publishes, after the shared properties, the kinds' own: InvertOut (False by default) and
    // the LogicInputs collection.
    static void PublishProperties(TClassInfo& c);

    // A gate read from a file is laid out and evaluated once, when its inputs have all been
    // read, instead of once for each input.
    void Loaded() override;

protected:
    void ModeChanged() override;
    bool EvaluateInput(TSignalInput& input, bool value) override;
    void ConsumerAdded(TOutputEvent& item) override;
    void Notification(TComponent* component, TOperation operation) override;
    // The menus open from MouseDown, never by themselves.
    void contextMenuEvent(QContextMenuEvent* e) override;

    // Drag frame, body, input and output leads, then the kind's symbol.
    void Paint(QPainter& canvas) override;
    virtual void PaintSymbol(QPainter& canvas) = 0;
    // Text in the element's font colour, placed by the top-left corner of its cell.
    void PaintText(QPainter& canvas, int x, int y, const QString& text) const;

private:
    void InputsChanged(TCollectionItem* item);
    void InputDeleting(TCollectionItem* item);
    // Sets the height for the number of inputs; whether it changed.
    bool Layout();
    // Marks the first input whose lead is within kHitTolerance of (x, y) and unmarks the others.
    TmoLogicInput* MarkInputAt(int x, int y);
    void ClearMarks();
    void MoveMarkedInput(int step);
    // After an input was moved or removed: the lines follow their slots and the output point.
    void ReattachLines();

    // The layout and evaluation that inputs read from a file left for later.
    void FinishReadInputs();

    std::unique_ptr<TmoLogicInputs> logicInputs_;
    std::unique_ptr<TPopupMenu, TComponentDeleter> inputMenu_;
    bool readInputsPending_ = false;
};
