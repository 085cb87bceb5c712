#include "DiagramClasses.h"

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
    // Title and descriptions.
    RegisterClasses({&TLogicTitle::StaticClass()});
}
