#pragma once
// A shown main window whose popup menus answer with a scripted caption, for tests that drive
// the window with real mouse and key events. Deletions deferred by the component layer are
// carried out when a test ends.
#include "DiagramClasses.h"
#include "TDiagramServices.h"
#include "TLogicForm.h"
#include "TPageControl.h"
#include "TPopupMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class WindowWithScriptedMenus : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDiagramClasses();
        form = std::make_unique<TLogicForm>();
        form->show();
        menuChoice.emplace(ChangedServices([this](TDiagramServices& s) {
            s.PopupExec = [this](TPopupMenu* menu, const QPoint&) -> QAction* {
                ++menusShown;
                for (int i = 0; i < menu->ItemCount(); ++i)
                    if (menu->Items(i)->text() == choice) return menu->Items(i);
                return nullptr;
            };
        }));
    }
    void TearDown() override {
        menuChoice.reset();
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class T = TComponent> T* Named(const QString& name) const {
        return dynamic_cast<T*>(form->PageControl1->FindComponent(name));
    }
    // The newest component the window placed whose name starts with base.
    template <class T = TControl> T* Newest(const QString& base) const {
        const auto& list = form->PageControl1->ComponentList();
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if ((*it)->Name().startsWith(base)) return dynamic_cast<T*>(*it);
        return nullptr;
    }

    std::unique_ptr<TLogicForm> form;
    std::optional<TDiagramServicesScope> menuChoice;
    QString choice;    // the caption the next popup menu answers with
    int menusShown = 0;
};
