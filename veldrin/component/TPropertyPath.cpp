#include "TPropertyPath.h"

#include "TClassInfo.h"
#include "TPersistent.h"

#include <QStringList>

TPropertyTarget ResolvePropertyPath(TPersistent* object, const QString& path) {
    TPersistent* target = object;
    const QStringList parts = path.split('.');
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const TPropInfo* sub = target->ClassInfo().FindProperty(parts[i]);
        if (!sub) throw EPropertyNotFound(FormatMessage("Property %s does not exist", {parts[i]}));
        if (sub->Kind != TPropKind::Class || !sub->GetObject || !sub->GetObject(target))
            throw EInvalidPropertyPath("Invalid property path");
        target = sub->GetObject(target);
    }
    const TPropInfo* prop = target->ClassInfo().FindProperty(parts.last());
    if (!prop || prop->Kind == TPropKind::Method)
        throw EPropertyNotFound(FormatMessage("Property %s does not exist", {parts.last()}));
    if (prop->Kind == TPropKind::Class) throw EInvalidPropertyPath("Invalid property path");
    return {target, prop};
}
