/*
 * Passes the class records of the polyline family, from single points to logic lines, to the
 * registry together.
 */
#include "RegisterPolylineClasses.h"

#include "TClassRegistry.h"
#include "TLogicLine.h"
#include "TgcMultiPolyline.h"

void RegisterPolylineClasses() {
    RegisterClasses({&TGraphicControl::StaticClass(), &TgcMultiPolyline::StaticClass(),
                     &TPolyLine::StaticClass(), &TPolyPoints::StaticClass(),
                     &TPolyPoint::StaticClass(), &TLogicLine::StaticClass()});
}
