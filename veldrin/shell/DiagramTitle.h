#pragma once

class TComponent;
class TLogicTitle;

// The title object that a diagram read from a file brought with it: the first one among root's
// components. When there is none the user is told "LogicCounter not restored.", and the diagram
// goes on without one.
TLogicTitle* RestoredDiagramTitle(const TComponent* root);
