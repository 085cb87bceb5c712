#include "DiagramClasses.h"

#include "RegisterConnectorClasses.h"
#include "RegisterDescriptionClasses.h"
#include "RegisterMultiInputGateClasses.h"
#include "RegisterPolylineClasses.h"
#include "RegisterTwoInputGateClasses.h"
#include "RegisterUnaryOpClasses.h"
#include "TClassRegistry.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TScrollBox.h"
#include "TShape.h"
#include "TTabSheet.h"

void RegisterDiagramClasses() {
    // Module by module, in the order the program has always registered them; registering a
    // class twice changes nothing.
    RegisterClasses({&TShape::StaticClass(), &TTabSheet::StaticClass(),
                     &TPageControl::StaticClass(), &TScrollBox::StaticClass(),
                     &TPanel::StaticClass()});
    RegisterMultiInputGateClasses();
    RegisterConnectorClasses();
    RegisterUnaryOpClasses();
    RegisterPolylineClasses();
    RegisterTwoInputGateClasses();
    RegisterDescriptionClasses();
}
