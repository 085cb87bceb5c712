/*
 * Passes a mode change on to the components root owns; a component matching both types would be
 * told as a polyline host alone.
 */
#include "LogicModes.h"

#include "TComponent.h"
#include "TLogicElement.h"
#include "TgcMultiPolyline.h"

void TellDiagramLogicMode(const TComponent* root, TLogicMode mode) {
    const std::vector<TComponent*> objects = root->ComponentList();
    for (TComponent* c : objects) {
        if (auto* host = dynamic_cast<TgcMultiPolyline*>(c)) host->SetDesignMode(mode == lmDesign);
        else if (auto* element = dynamic_cast<TLogicElement*>(c)) element->SetLogicMode(mode);
    }
}
