/*
 * Finds a published property by walking a dotted path from object to sub-object. Each step before
 * the last dot must name a sub-object that exists, and the search goes on inside it. The result
 * pairs the last object reached with the property found there; every failure is an exception.
 */
#include "TPropertyPath.h"

#include "TClassInfo.h"
#include "TPersistent.h"

#include <QStringList>

TPropertyTarget ResolvePropertyPath(TPersistent* object, const QString& path) {
    TPersistent* target = object;
    // The steps are looked at in place: a file read resolves a path for every property it sets.
    qsizetype start = 0;
    // For "Font.Color" the step is "Font", start moves to 5, and "Color" is left for the final
    // lookup.
    for (qsizetype dot; (dot = path.indexOf(u'.', start)) >= 0; start = dot + 1) {
        const QString step = path.mid(start, dot - start);
        const TPropInfo* sub = target->ClassInfo().FindProperty(step);
        if (!sub) throw EPropertyNotFound(FormatMessage("Property %s does not exist", {step}));
        if (sub->Kind != TPropKind::Class || !sub->GetObject || !sub->GetObject(target))
            throw EInvalidPropertyPath("Invalid property path");
        target = sub->GetObject(target);
    }
    const QString last = start == 0 ? path : path.mid(start);
    const TPropInfo* prop = target->ClassInfo().FindProperty(last);
    if (!prop || prop->Kind == TPropKind::Method)
        throw EPropertyNotFound(FormatMessage("Property %s does not exist", {last}));
    if (prop->Kind == TPropKind::Class) throw EInvalidPropertyPath("Invalid property path");
    return {target, prop};
}
