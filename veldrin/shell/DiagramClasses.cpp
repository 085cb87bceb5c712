#include "DiagramClasses.h"

#include "RegisterPolylineClasses.h"
#include "TLogicLine.h"
#include "ValueEditors.h"

#include "TClassRegistry.h"
#include "TLogicTitle.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TScrollBox.h"
#include "TShape.h"
#include "TTabSheet.h"

void RegisterDiagramClasses() {
    // Main window.
    RegisterClasses({&TShape::StaticClass(), &TTabSheet::StaticClass(),
                     &TPageControl::StaticClass(), &TScrollBox::StaticClass(),
                     &TPanel::StaticClass()});
    // Polylines; a line asks for its priority through the value editor.
    RegisterPolylineClasses();
    TLogicLine::SetPriorityEditor(&EditPriority);
    // Title and descriptions.
    RegisterClasses({&TLogicTitle::StaticClass()});
}
