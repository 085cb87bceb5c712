#pragma once

#include "TPropInfo.h"
#include "TStreamValue.h"

#include <QString>
#include <optional>

class TPersistent;
class TComponent;

// A published property's value in the form the stream formats hold it, both ways.
namespace TPropertyValues {

// The value as a file stores it, or nothing when it would not be written (a default, an empty
// text, a reference to none). Sub-objects and collections are not handled here.
std::optional<TStreamValue> StoredValue(const TPersistent* object, const TPropInfo& prop,
                                        const TComponent* root);
// The value whatever the stored rules say (a reference to none is the identifier nil).
TStreamValue CurrentValue(const TPersistent* object, const TPropInfo& prop, const TComponent* root);

// Applies a value through the property's setter. A component reference is not set: its name is
// returned for the caller to resolve once every object exists. Raises "Invalid property value"
// when the value does not suit the property.
std::optional<QString> Apply(TPersistent* object, const TPropInfo& prop, const TStreamValue& value);

// The name a reference is written under: the object's name when root owns it, otherwise its
// owner's name, ".", and its name; empty when it cannot be named.
QString ReferenceName(const TComponent* target, const TComponent* root);

} // namespace TPropertyValues
