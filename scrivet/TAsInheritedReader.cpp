/*
 * Turns a stored description of a window into a list of delayed changes, then carries them out.
 * Read walks the description's objects, Find matches each child to a live object by name, and
 * ReadProperty has PropertyChange check the value and build a function that sets it. No widget is
 * touched before Apply, so an error during Read leaves the window as it was. Read may be called
 * several times before Apply; the changes run in the order they were read. They hold plain
 * pointers, so the objects must still exist when Apply runs.
 */
#include "TAsInheritedReader.h"

#include "EError.h"
#include "Format.h"
#include "Hints.h"
#include "ScrivetTexts.h"
#include "TRuler.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QWidget>

using namespace ScrivetTexts;

namespace {

// A stored value of the wrong kind or out of bounds.
struct EBadValue {};

// EBadValue carries no message; ReadProperty catches it and adds the object's and property's
// names.
QString TextOf(const TStreamValue& value) {
    if (value.Kind != TValueKind::String) throw EBadValue();
    return QString::fromStdString(value.ToUtf8());
}

// Both bounds are included, and they are tested before the cast so that it cannot alter the
// number.
int IntegerOf(const TStreamValue& value, int low, int high) {
    if (value.Kind != TValueKind::Integer || value.Integer < low || value.Integer > high)
        throw EBadValue();
    return static_cast<int>(value.Integer);
}

enum class TGeometry { Left, Top, Width, Height, ClientWidth, ClientHeight };

// The change a position or size property makes to a widget; the other coordinates stay.
std::function<void()> GeometryChange(QWidget* widget, TGeometry which, int v) {
    // The other coordinate is read when the change runs, not when it is built. For a widget at (0,
    // 0), Left 10 and Top 20 give move(10, 0), then move(10, 20); coordinates captured early would
    // undo the first move.
    return [widget, which, v] {
        switch (which) {
        case TGeometry::Left:
            widget->move(v, widget->y());
            break;
        case TGeometry::Top:
            widget->move(widget->x(), v);
            break;
        case TGeometry::Width:
        // Qt's widget size leaves out the window frame, so both names lead to the same resize.
        case TGeometry::ClientWidth:
            widget->resize(v, widget->height());
            break;
        case TGeometry::Height:
        case TGeometry::ClientHeight:
            widget->resize(widget->width(), v);
            break;
        }
    };
}

// The change one stored property makes to its object, or an empty function when the object has
// no such property. Throws EBadValue for a value the property cannot take.
std::function<void()> PropertyChange(QObject& target, bool isWindow, const std::string& name,
                                     const TStreamValue& value) {
    // An action is not a widget, so it is handled first; it takes a caption and a hint but no
    // geometry.
    if (auto* action = qobject_cast<QAction*>(&target)) {
        // TextOf runs while the lambda is being created, so a wrong kind of value throws during
        // Read rather than halfway through Apply.
        if (name == "Caption") return [action, text = TextOf(value)] { action->setText(text); };
        if (name == "Hint") return [action, text = TextOf(value)] { SetHint(action, text); };
        return {};
    }
    auto* widget = qobject_cast<QWidget*>(&target);
    if (!widget) return {};
    if (name == "Caption") {
        // Checked before the widget's type, so a caption that is not text is reported as a bad
        // value even on a widget that has no caption.
        const QString text = TextOf(value);
        if (isWindow) return [widget, text] { widget->setWindowTitle(text); };
        if (auto* menu = qobject_cast<QMenu*>(widget))
            return [menu, text] { menu->setTitle(text); };
        if (auto* label = qobject_cast<QLabel*>(widget))
            return [label, text] {
                // Labels size themselves to their text.
                label->setText(text);
                label->adjustSize();
            };
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return [button, text] { button->setText(text); };
        if (auto* ruler = qobject_cast<TRuler*>(widget))
            return [ruler, text] { ruler->SetCaption(text); };
        // A widget of another type has no caption; the empty function makes ReadProperty report an
        // unknown property.
        return {};
    }
    if (name == "Hint") return [widget, text = TextOf(value)] { SetHint(widget, text); };
    using enum TGeometry;
    static const std::pair<const char*, TGeometry> kGeometry[] = {
        {"Left", Left},
        {"Top", Top},
        {"Width", Width},
        {"Height", Height},
        {"ClientWidth", ClientWidth},
        {"ClientHeight", ClientHeight},
    };
    for (const auto& [property, which] : kGeometry) {
        if (name != property) continue;
        const bool client = which == ClientWidth || which == ClientHeight;
        // Client sizes belong to the window alone; on a child they count as unknown.
        if (client && !isWindow) return {};
        const bool position = which == Left || which == Top;
        // Positions may be negative, sizes may not.
        const int v = position ? IntegerOf(value, -TAsInheritedReader::kMaxPosition,
                                           TAsInheritedReader::kMaxPosition)
                               : IntegerOf(value, 0, TAsInheritedReader::kMaxSize);
        return GeometryChange(widget, which, v);
    }
    return {};
}

} // namespace

// The root stands for window_ whatever name it carries; its descendants are looked up by name. The
// changes keep copies of the values, so the description need not outlive this call.
void TAsInheritedReader::Read(const TStreamObject& description) {
    // The tree is walked with a stack of its own: a module may nest as deep as the stream
    // readers allow.
    std::vector<std::pair<const TStreamObject*, bool>> pending{{&description, true}};
    while (!pending.empty()) {
        // A copy, since the entry is popped before it is used and later pushes may move the
        // stack's storage.
        const auto [object, isWindow] = pending.back();
        pending.pop_back();
        QObject& target = isWindow ? window_ : Find(object->Name);
        for (const TStreamProperty& property : object->Properties)
            ReadProperty(target, isWindow, object->Name, property);
        // Pushed in reverse so that they are popped in stored order: for children A and B, B goes
        // in first, then A comes out and is finished with its own children before B.
        for (auto child = object->Children.rbegin(); child != object->Children.rend(); ++child)
            pending.emplace_back(&*child, false);
    }
}

void TAsInheritedReader::Apply() {
    for (const auto& change : changes_)
        change();
    // A second Apply without a new Read does nothing.
    changes_.clear();
}

// findChild searches all levels below the window, so the nesting in the description need not match
// that of the widgets. An empty name is refused, as it identifies no object.
QObject& TAsInheritedReader::Find(const std::string& name) const {
    const QString objectName = QString::fromStdString(name);
    // Qt's own helper objects are not the window's to describe.
    QObject* found = objectName.isEmpty() || objectName.startsWith("qt_")
                         ? nullptr
                         : window_.findChild<QObject*>(objectName);
    if (!found) throw EError(Format(LoadStr(kAncestorNotFound), {objectName}));
    return *found;
}

void TAsInheritedReader::ReadProperty(QObject& target, bool isWindow, const std::string& objectName,
                                      const TStreamProperty& property) {
    // Gives, for instance, "Error reading OKButton.Caption: Invalid property value"; the dot is
    // dropped when the object has no name.
    const auto fail = [&](const QString& reason) {
        throw EError(Format(LoadStr(kErrorReading),
                            {objectName, objectName.empty() ? "" : ".", property.Name, reason}));
    };
    std::function<void()> change;
    try {
        change = PropertyChange(target, isWindow, property.Name, property.Value);
    } catch (const EBadValue&) {
        fail(LoadStr(kInvalidPropertyValue));
    }
    // One unknown property rejects the whole description. Since fail throws, an empty function,
    // which would throw when called, never enters the list.
    if (!change) fail(Format(LoadStr(kUnknownProperty), {property.Name}));
    changes_.push_back(std::move(change));
}
