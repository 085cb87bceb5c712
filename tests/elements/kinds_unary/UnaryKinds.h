#pragma once

#include "ElementSheet.h"
#include "TLogicDelay.h"
#include "TLogicInput.h"
#include "TLogicNot.h"
#include "TLogicOneShot.h"
#include "TVirtualClock.h"

#include <QAction>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

// A sheet of the element kinds on virtual time. The clock is made first, so every delay's timer
// goes before it.
struct TUnarySheet {
    TVirtualClock clock;
    TClockScope clockScope{clock};
    TElementSheet sheet;

    template <class T> T* Add(int left = 100, int top = 100) { return sheet.Add<T>(left, top); }
    TLogicLine* Wire(TLogicElement* source, TLogicElement* target) {
        return sheet.Wire(source, target);
    }
    TLogicLine* From(TLogicElement* source) { return sheet.From(source); }
};

// Every output change of a node, in the order it happens, as "Name=1" or "Name=0".
class TOutputTrace {
public:
    TOutputTrace()
        : scope_(ChangedServices([this](TDiagramServices& s) {
              s.OutputObserver = [this](TSignalNode& node) {
                  if (auto* component = dynamic_cast<TComponent*>(&node))
                      log_ << component->Name() + (node.Output() ? "=1" : "=0");
              };
          })) {}
    TOutputTrace(const TOutputTrace&) = delete;
    TOutputTrace& operator=(const TOutputTrace&) = delete;

    // The changes of one node, as "1" and "0".
    QStringList Of(const TComponent* node) const {
        QStringList out;
        for (const QString& entry : log_)
            if (entry.section('=', 0, 0) == node->Name()) out << entry.section('=', 1);
        return out;
    }
    void Clear() { log_.clear(); }

private:
    QStringList log_;
    TDiagramServicesScope scope_;
};

// The popup item of an element with this caption; fails the test when there is none.
inline QAction* MenuItem(TLogicElement* element, const QString& caption) {
    TPopupMenu* menu = element->Menu();
    for (int i = 0; menu && i < menu->ItemCount(); ++i)
        if (menu->Items(i)->text() == caption) return menu->Items(i);
    ADD_FAILURE() << "no menu item " << caption.toStdString();
    return nullptr;
}

// Chooses the popup item as the user would, if it is enabled.
inline void RunMenuItem(TLogicElement* element, const QString& caption) {
    if (QAction* item = MenuItem(element, caption); item && item->isEnabled()) item->trigger();
}

// What the user sees of a control.
inline QImage Picture(QWidget* control) {
    return control->grab().toImage();
}
inline TColor PixelAt(const QImage& picture, int x, int y) {
    return QColorToColor(picture.pixelColor(x, y));
}
