/*
 * Walks root's component list in order and returns the first TLogicTitle, or null after a message.
 */
#include "DiagramTitle.h"

#include "TLogicTitle.h"
#include "TPrompter.h"

TLogicTitle* RestoredDiagramTitle(const TComponent* root) {
    for (TComponent* c : root->ComponentList())
        if (auto* title = dynamic_cast<TLogicTitle*>(c)) return title;
    Prompter().ShowMessage("LogicCounter not restored.");
    return nullptr;
}
