/*
 * Maps lower-case class names to their descriptions, so lookups ignore case. The map holds
 * pointers only, so a registered description must live as long as lookups are made.
 */
#include "TClassRegistry.h"

#include "EComponentError.h"
#include "TClassInfo.h"

#include <QHash>

namespace {
QHash<QString, const TClassInfo*>& Registry() {
    static QHash<QString, const TClassInfo*> registry;
    return registry;
}
} // namespace

void RegisterClass(const TClassInfo& info) {
    const QString key = info.Name().toLower();
    // The first registration of a name stays; a later one is ignored.
    if (!Registry().contains(key)) Registry().insert(key, &info);
}

void RegisterClasses(std::initializer_list<const TClassInfo*> infos) {
    for (const TClassInfo* info : infos) RegisterClass(*info);
}

// QHash::value() gives a null pointer for an absent key.
const TClassInfo* GetClass(const QString& name) { return Registry().value(name.toLower()); }

const TClassInfo& FindClass(const QString& name) {
    if (const TClassInfo* info = GetClass(name)) return *info;
    throw EComponentError(FormatMessage("Class %s not found", {name}));
}
