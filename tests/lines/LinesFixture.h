#pragma once

#include "TDiagramServices.h"
#include "TLineDropTarget.h"
#include "TLogicLine.h"
#include "TLogicLineDragObject.h"
#include "TPanel.h"
#include "TgcMultiPolyline.h"

#include <QAction>
#include <QStringList>
#include <memory>
#include <vector>

// A small element for the tests of lines: a control on the sheet whose output (state XOR
// InvertOut) feeds lines, with one input fed by a line, bound and unbound by the same rules as
// the element families, and taking dropped line ends.
class TTestElement : public TPanel, public TSignalNode, public TLineDropTarget {
public:
    explicit TTestElement(TComponent* owner) : TPanel(owner) { SetBounds(50, 50, 40, 20); }

    TSignalInput input{*this, 1};
    QStringList received; // every value the input handed to the element, in order

    QPoint OutputPoint() const { return {Left() + Width(), Top() + Height() / 2}; }
    QPoint InputPoint() const { return {Left(), Top() + Height() / 2}; }
    TLogicLine* InputLine() const { return inputLine_; }

    void SetInputLine(TLogicLine* line) {
        FreeNotification(line);
        inputLine_ = line;
        input.SetSource(line);
        if (line) line->MovePointTo(-1, InputPoint().x(), InputPoint().y());
    }

    // As a design-mode drag step does: the wire ends follow the element.
    void MoveTo(int left, int top) {
        SetBounds(left, top, Width(), Height());
        if (inputLine_) inputLine_->MovePointTo(-1, InputPoint().x(), InputPoint().y());
        BroadcastOutputPosition();
    }

    bool EvaluateInput(TSignalInput&, bool v) override {
        received << (v ? "1" : "0");
        return v;
    }

    bool LineDragOver(const TLogicLineDragObject&, int, int) override { return true; }
    void LineDragDrop(const TLogicLineDragObject& source, int x, int y) override {
        dropAt = {x, y};
        if (source.FromStart())
            source.Line()->SetLogicInputSource(this);
        else
            SetInputLine(source.Line());
    }
    QPoint dropAt{-1, -1};

protected:
    void ConsumerAdded(TOutputEvent&) override { BroadcastOutputPosition(); }
    void InputUnbound(TSignalInput&, ISignalSource*) override {
        if (inputLine_ && !inputLine_->IsDestroying())
            if (TPolyPoint* end = inputLine_->MovePointBy(-1, -10, 0)) end->SetSelected(true);
        inputLine_ = nullptr;
    }
    void Notification(TComponent* component, TOperation operation) override {
        TPanel::Notification(component, operation);
        if (operation == opRemove && component == inputLine_) SetInputLine(nullptr);
    }

private:
    void BroadcastOutputPosition() {
        for (int i = 0; i < OutputEvents().Count(); ++i)
            if (const TPositionHandler& handler = OutputEvents().Items(i).PositionHandler)
                handler(0, OutputPoint().x(), OutputPoint().y());
    }

    TLogicLine* inputLine_ = nullptr;
};

// One sheet: a panel with its polyline host aligned to it, everything owned by one root.
struct TSheet {
    std::unique_ptr<TComponent, TComponentDeleter> root{new TComponent};
    TPanel* panel = new TPanel(root.get());
    TgcMultiPolyline* host = new TgcMultiPolyline(root.get());

    TSheet() {
        panel->SetBounds(0, 0, 400, 300);
        host->SetParent(panel);
        host->SetAlign(alClient);
    }

    TLogicLine* Line(const std::vector<QPoint>& points) { return host->CreateLine(points); }
    TTestElement* Element(int left, int top) {
        auto* element = new TTestElement(root.get());
        element->SetParent(panel);
        element->MoveTo(left, top);
        return element;
    }

    // A press and release at one point.
    void Click(TMouseButton button, TShiftState shift, QPoint at) {
        const TShiftState held = button == mbLeft ? ssLeft : ssRight;
        host->MouseDown(button, shift | held, at.x(), at.y());
        host->MouseUp(button, shift, at.x(), at.y());
    }
    // A left-button drag from one point to another, in one move.
    void Drag(TShiftState shift, QPoint from, QPoint to) {
        host->MouseDown(mbLeft, shift | ssLeft, from.x(), from.y());
        host->MouseMove(shift | ssLeft, to.x(), to.y());
        host->MouseUp(mbLeft, shift, to.x(), to.y());
    }
};

inline std::vector<QPoint> Points(const TPolyLine& line) {
    std::vector<QPoint> out;
    for (int i = 0; i < line.PointCount(); ++i)
        out.push_back(line.Point(i)->Pos());
    return out;
}

// Chooses a popup item instead of showing the menu, and records what the menu showed.
class TPopupChoice {
public:
    explicit TPopupChoice(int item)
        : scope_(ChangedServices([this, item](TDiagramServices& s) {
              s.PopupExec = [this, item](TPopupMenu* menu, const QPoint&) {
                  ++opened;
                  for (int i = 0; i < menu->ItemCount(); ++i)
                      shown << menu->Items(i)->text() +
                                   (menu->Items(i)->isEnabled() ? "" : " (off)");
                  return item < 0 ? nullptr : menu->Items(item);
              };
          })) {}
    TPopupChoice(const TPopupChoice&) = delete;
    TPopupChoice& operator=(const TPopupChoice&) = delete;

    int opened = 0;
    QStringList shown;

private:
    TDiagramServicesScope scope_;
};
