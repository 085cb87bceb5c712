#pragma once

#include "TStreamObject.h"

#include <functional>
#include <string>
#include <vector>

class QObject;
class QWidget;

// Reads a window description onto a window that already exists. Every object of the
// description counts as inherited: none is created; each is looked up by name among the
// window's objects, and its stored properties are applied to it. The description's root is the
// window itself.
//
// Reading is checked whole before anything changes: Read finds every object and converts every
// value, throwing EError ("Ancestor for '%s' not found", "Error reading %s%s%s: %s") with the
// window untouched; Apply then makes the changes in the order the description stores them.
class TAsInheritedReader {
public:
    // The bounds of stored positions and sizes, in pixels.
    static constexpr int kMaxPosition = 32767;
    static constexpr int kMaxSize = 8192;

    explicit TAsInheritedReader(QWidget& window) : window_(window) {}

    void Read(const TStreamObject& description);
    void Apply();
    size_t PendingChanges() const { return changes_.size(); }

private:
    QObject& Find(const std::string& name) const;
    void ReadProperty(QObject& target, bool isWindow, const std::string& objectName,
                      const TStreamProperty& property);

    QWidget& window_;
    std::vector<std::function<void()>> changes_;
};
