#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class TPersistent;
class TComponent;
class TClassInfo;
class TCollection;

enum class TPropKind {
    Integer,
    Enumeration,
    Set,
    Boolean,
    String,
    Float,
    Class,      // a sub-object such as Font or HorzScrollBar
    Component,  // a reference to another component
    Collection, // a collection of items with their own properties
    Method,     // an event handler
};

// One published property: what the file writer, the file reader and the inspector know of it.
// Ordinal kinds (Integer, Enumeration, Set, Boolean) go through GetOrd/SetOrd; a set is a bit
// mask over EnumNames.
struct TPropInfo {
    QString Name;
    TPropKind Kind = TPropKind::Integer;
    QString TypeName;
    QStringList EnumNames;
    std::optional<int64_t> Default; // declared default of an ordinal property
    // The least and greatest value an Integer property takes from a file or an edit; others are
    // refused as invalid. None: any 32-bit value.
    std::optional<std::pair<int64_t, int64_t>> Range;
    std::function<bool(const TPersistent*)> Stored; // empty: always stored
    bool Streamed = true;          // false for properties the files never carry (Name)

    std::function<int64_t(const TPersistent*)> GetOrd;
    std::function<void(TPersistent*, int64_t)> SetOrd;
    std::function<QString(const TPersistent*)> GetStr;
    std::function<void(TPersistent*, const QString&)> SetStr;
    std::function<double(const TPersistent*)> GetFloat;
    std::function<void(TPersistent*, double)> SetFloat;
    std::function<TComponent*(const TPersistent*)> GetComp;
    std::function<void(TPersistent*, TComponent*)> SetComp;
    std::function<TPersistent*(const TPersistent*)> GetObject; // Class and Collection kinds
    QString MethodSignature;                                    // Method kind

    const TClassInfo* ObjectClass = nullptr; // declared class of Class/Component/Collection kinds

    bool IsOrdinal() const {
        return Kind == TPropKind::Integer || Kind == TPropKind::Enumeration ||
               Kind == TPropKind::Set || Kind == TPropKind::Boolean;
    }
    bool IsStoredFor(const TPersistent* object) const;
    bool IsReadOnly() const;
};
