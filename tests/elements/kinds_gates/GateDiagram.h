#pragma once

#include "TDiagramServices.h"
#include "TLogicLine.h"
#include "TLogicLineDragObject.h"
#include "TLogicUnaryOp.h"
#include "TPanel.h"
#include "TPopupMenu.h"
#include "TScrollBox.h"
#include "TgcMultiPolyline.h"

#include <QAction>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// A switch of the tests: its state is set by the test, as a pushbutton's press and release would.
class TTestSwitch : public TLogicUnaryOp {
public:
    explicit TTestSwitch(TComponent* owner = nullptr) : TLogicUnaryOp(owner) {
        SetBounds(10, 10, 40, 20);
    }
};

// A diagram as the main window holds it: one owner for everything, any number of sheets, each a
// scroll box with its drawing panel and polyline host. The first sheet is the active one for
// "Add Output LogicLine"; names come from one counter; status-bar texts are kept.
class TGateDiagram {
public:
    struct TSheet {
        TScrollBox* box;
        TPanel* panel;
        TgcMultiPolyline* host;
    };

    std::unique_ptr<TComponent, TComponentDeleter> root{new TComponent};
    std::vector<TSheet> sheets;
    int counter = 0;
    QStringList status;
    std::optional<TDiagramServicesScope> services;

    explicit TGateDiagram(int sheetCount = 1) {
        for (int i = 0; i < sheetCount; ++i)
            AddSheet();
        TDiagramServices s;
        s.CurrentMultiPolyline = [this] { return sheets.front().host; };
        s.NextComponentName = [this](const QString& base) {
            return base + QString::number(++counter);
        };
        s.SetStatusText = [this](int panel, const QString& text) {
            if (panel == 0) status << text;
        };
        s.StatusText = [this](int) { return status.isEmpty() ? QString() : status.back(); };
        services.emplace(std::move(s));
    }
    ~TGateDiagram() { services.reset(); }
    TGateDiagram(const TGateDiagram&) = delete;
    TGateDiagram& operator=(const TGateDiagram&) = delete;

    // An element of kind T on a sheet, named as the window names it, at (left, top).
    template <class T> T* Add(int left, int top, int sheet = 0) {
        auto* element = new T(root.get());
        element->SetName(QStringLiteral("%1%2").arg(element->ClassName().mid(1)).arg(++counter));
        element->SetParent(sheets.at(size_t(sheet)).panel);
        element->SetBounds(left, top, element->Width(), element->Height());
        return element;
    }
    // A line from the output of source, on the source's sheet.
    TLogicLine* LineFrom(TLogicElement* source, int sheet = 0) {
        const QPoint p = source->OutputPoint();
        TLogicLine* line = sheets.at(size_t(sheet)).host->CreateLine({p, p + QPoint(40, 0)});
        line->SetName(QStringLiteral("LogicLine%1").arg(++counter));
        line->SetLogicInputSource(source);
        return line;
    }
    // A switch and its output line: the line's end is for the test to drop.
    TLogicLine* Driver(bool state, int top = 10, int sheet = 0) {
        auto* driver = Add<TTestSwitch>(10, top, sheet);
        driver->SetLogicState(state);
        return LineFrom(driver, sheet);
    }

private:
    void AddSheet() {
        TSheet sheet;
        sheet.box = new TScrollBox(root.get());
        sheet.panel = new TPanel(root.get());
        sheet.host = new TgcMultiPolyline(root.get());
        sheet.box->SetBounds(0, 0, 600, 400);
        sheet.panel->SetBounds(0, 0, 2500, 1900);
        sheet.panel->SetParent(sheet.box);
        sheet.host->SetParent(sheet.panel);
        sheet.host->SetAlign(alClient);
        sheet.box->QWidget::show();
        sheets.push_back(sheet);
    }
};

// The switch feeding a line: lines made by Driver are fed by a TTestSwitch.
inline TLogicUnaryOp* SwitchOf(TLogicLine* line) {
    return dynamic_cast<TLogicUnaryOp*>(line->LogicInputSource());
}

// Drops an end of line on element at (x, y) of the element, as the polyline host does once a
// connect-drag ends over it.
template <class T>
void DropEnd(T* element, TLogicLine* line, bool fromStart, int x = 5, int y = 5) {
    const TLogicLineDragObject drag(line, fromStart);
    if (element->LineDragOver(drag, x, y)) element->LineDragDrop(drag, x, y);
}

// While alive, every popup menu that opens chooses the item with the caption (none when there is
// no such item) and is remembered.
class TMenuChoice {
public:
    explicit TMenuChoice(const QString& caption = {})
        : scope_(ChangedServices([this, caption](TDiagramServices& s) {
              s.PopupExec = [this, caption](TPopupMenu* menu, const QPoint&) -> QAction* {
                  opened.push_back(menu);
                  if (onOpen) onOpen(menu);
                  for (int i = 0; i < menu->ItemCount(); ++i)
                      if (menu->Items(i)->text() == caption) return menu->Items(i);
                  return nullptr;
              };
          })) {}
    TMenuChoice(const TMenuChoice&) = delete;
    TMenuChoice& operator=(const TMenuChoice&) = delete;

    std::vector<TPopupMenu*> opened;
    std::function<void(TPopupMenu*)> onOpen;

private:
    TDiagramServicesScope scope_;
};

// The captions of a menu's items, and whether each is enabled ("-" marks a disabled one).
inline QStringList MenuListing(TPopupMenu* menu) {
    QStringList items;
    for (int i = 0; i < menu->ItemCount(); ++i)
        items << (menu->Items(i)->isEnabled() ? "" : "-") + menu->Items(i)->text();
    return items;
}
