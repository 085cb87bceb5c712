#pragma once

#include "EComponentError.h"

#include <QString>

class TPersistent;
struct TPropInfo;

// The one way of finding a published property by its path: PROP, or Sub.PROP through sub-objects
// such as Font (Font.Color, HorzScrollBar.Range). The file reader, the headless runner and the
// placement commands all resolve through it.
struct TPropertyTarget {
    TPersistent* Object = nullptr; // the object that holds the last property of the path
    const TPropInfo* Prop = nullptr;
};

// Throws EPropertyNotFound ("Property %s does not exist") for a name that no object of the path
// publishes (event handlers count as none), EInvalidPropertyPath ("Invalid property path") for a
// step that is no sub-object or has none, and for a path that ends on a sub-object. A path that
// ends on a collection resolves: the caller decides what it does with one.
TPropertyTarget ResolvePropertyPath(TPersistent* object, const QString& path);
