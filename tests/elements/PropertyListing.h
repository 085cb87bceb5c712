#pragma once

#include "TClassInfo.h"

#include <QStringList>

// "Name:Type=default" of every property a diagram file may carry for the class, in the order the
// files write them, separated by blanks.
inline QString PropertyListing(const TClassInfo& c) {
    QStringList out;
    for (const TPropInfo* p : c.AllProperties()) {
        if (!p->Streamed) continue;
        QString entry = p->Name + ":" + p->TypeName;
        if (p->Default) entry += "=" + QString::number(*p->Default);
        out << entry;
    }
    return out.join(" ");
}
