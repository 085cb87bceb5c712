#pragma once

#include "TClassInfo.h"

#include <QString>

// Declares the run-time class information of a class; define StaticClass() in its source file.
// The declarations are public and so is what follows; every class writes its own access label
// after it.
#define V_DECLARE_CLASS(Class)                                                                    \
public:                                                                                            \
    static const TClassInfo& StaticClass();                                                        \
    const TClassInfo& ClassInfo() const override { return StaticClass(); }

// Anything with published properties: components, sub-objects (fonts, scroll bars), collections
// and their items.
class TPersistent {
public:
    virtual ~TPersistent() = default;
    static const TClassInfo& StaticClass();
    virtual const TClassInfo& ClassInfo() const { return StaticClass(); }
    QString ClassName() const { return ClassInfo().Name(); }
    bool InheritsFrom(const TClassInfo& c) const { return ClassInfo().InheritsFrom(c); }
    // The name shown in paths and error messages (a component's Name, an item's index).
    virtual QString DisplayName() const { return {}; }
};
