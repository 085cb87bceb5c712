#pragma once

#include "TDiagramServices.h"
#include "TLogicBinaryOp.h"
#include "TLogicConnect.h"
#include "TLogicLine.h"
#include "TLogicMultiOp.h"
#include "TLogicUnaryOp.h"
#include "TPanel.h"
#include "TPopupMenu.h"
#include "TScrollBox.h"
#include "TgcMultiPolyline.h"

#include <QAction>
#include <memory>

// Small element kinds for the tests of the family bases.

// A NOT: does not record its input.
class TTestNot : public TLogicUnaryOp {
public:
    explicit TTestNot(TComponent* owner = nullptr) : TLogicUnaryOp(owner) {
        SetBounds(50, 50, 10, 10);
    }
    int evaluations = 0;
    bool Evaluate(bool v) override {
        ++evaluations;
        return !v;
    }
    bool RecordsInputs() const override { return false; }
};

// A buffer that records its input, with every shared command on its menu.
class TTestBuffer : public TLogicUnaryOp {
public:
    explicit TTestBuffer(TComponent* owner = nullptr) : TLogicUnaryOp(owner) {
        SetBounds(50, 50, 30, 20);
        SetCaption("Buf");
        DeclarePopup({InvertInputItem(), InvertOutputItem(), ChangeHintItem(), DisconnectInputItem(),
                      AddOutputLineItem(), DeleteElementItem()});
    }
    QStringList received;
    int paints = 0;
    bool Evaluate(bool v) override {
        received << (v ? "1" : "0");
        return Input(0).Record(v);
    }

protected:
    void Paint(QPainter& canvas) override {
        ++paints;
        TLogicUnaryOp::Paint(canvas);
    }
};

// A two-input AND of the recorded inputs.
class TTestAnd : public TLogicBinaryOp {
public:
    explicit TTestAnd(TComponent* owner = nullptr) : TLogicBinaryOp(owner) {
        SetBounds(50, 50, 50, 50);
    }
    bool Evaluate(bool v, int inputNo) override {
        Input(inputNo - 1).Record(v);
        return Input(0).Effective() && Input(1).Effective();
    }
};

class TTestMulti : public TLogicMultiOp {
public:
    explicit TTestMulti(TComponent* owner = nullptr) : TLogicMultiOp(owner) {
        SetBounds(50, 50, 50, 50);
    }
    int InputLeadY(int index) const override { return 10 + 15 * index; }
};

class TTestConnector : public TLogicConnect {
public:
    explicit TTestConnector(TComponent* owner = nullptr) : TLogicConnect(owner) {
        SetBounds(50, 50, 40, 20);
    }
};

// One sheet as the main window builds it: scroll box, drawing panel and polyline host, all owned
// by one root; the active sheet and the naming counter for the elements' commands.
struct TElementSheet {
    std::unique_ptr<TComponent, TComponentDeleter> root{new TComponent};
    TScrollBox* box = new TScrollBox(root.get());
    TPanel* panel = new TPanel(root.get());
    TgcMultiPolyline* host = new TgcMultiPolyline(root.get());
    int counter = 0;
    TDiagramServicesScope services{ChangedServices([this](TDiagramServices& s) {
        s.CurrentMultiPolyline = [this] { return host; };
        s.NextComponentName = [this](const QString& base) {
            return base + QString::number(++counter);
        };
    })};

    TElementSheet() {
        box->SetBounds(0, 0, 400, 300);
        panel->SetBounds(0, 0, 2500, 1900);
        panel->SetParent(box);
        host->SetParent(panel);
        host->SetAlign(alClient);
        box->QWidget::show(); // so that the scroll box knows its visible part
    }

    template <class T> T* Add(int left, int top) {
        auto* element = new T(root.get());
        element->SetName(QString("E%1").arg(++counter));
        element->SetParent(panel);
        element->SetBounds(left, top, element->Width(), element->Height());
        return element;
    }
    // A line from an element's output.
    TLogicLine* From(TLogicElement* source) {
        const QPoint p = source->OutputPoint();
        TLogicLine* line = host->CreateLine({p, p + QPoint(40, 0)});
        line->SetLogicInputSource(source);
        return line;
    }
    // A line from source's output to input index of target.
    TLogicLine* Wire(TLogicElement* source, TLogicElement* target, int index = 0) {
        TLogicLine* line = From(source);
        target->SetInputSource(index, line);
        return line;
    }
};

// Chooses a popup item instead of showing the menu.
class TChoosePopupItem {
public:
    explicit TChoosePopupItem(const QString& caption)
        : scope_(ChangedServices([caption](TDiagramServices& s) {
              s.PopupExec = [caption](TPopupMenu* menu, const QPoint&) -> QAction* {
                  for (int i = 0; i < menu->ItemCount(); ++i)
                      if (menu->Items(i)->text() == caption) return menu->Items(i);
                  return nullptr;
              };
          })) {}
    TChoosePopupItem(const TChoosePopupItem&) = delete;
    TChoosePopupItem& operator=(const TChoosePopupItem&) = delete;

private:
    TDiagramServicesScope scope_;
};
