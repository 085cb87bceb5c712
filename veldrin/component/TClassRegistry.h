#pragma once

#include <QString>

class TClassInfo;

// The classes a diagram file may name, registered by name at start-up.
void RegisterClass(const TClassInfo& info);
void RegisterClasses(std::initializer_list<const TClassInfo*> infos);
// nullptr when the class is not registered.
const TClassInfo* GetClass(const QString& name);
// Raises "Class %s not found" when the class is not registered.
const TClassInfo& FindClass(const QString& name);
