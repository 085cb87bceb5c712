/*
 * Copies part of a diagram as text and prepares such text for pasting into another sheet. Write
 * streams the chosen elements with the lines that belong to them; Read parses the text into a
 * TFragment, with lines and other objects in separate lists. The remaining functions work on that
 * stream tree before any component of the paste exists: Rename gives new names and rebinds
 * references, Bounds and ClearOffset find a free place, and Shift moves the fragment there. Take
 * Bounds before Shift, as ClearOffset expects the unshifted rectangles.
 */
#include "DiagramFragment.h"

#include "BinaryStream.h"
#include "EComponentError.h"
#include "StreamConverters.h"
#include "TClassRegistry.h"
#include "TCollection.h"
#include "TComponentStreamer.h"
#include "TLogicDescription.h"
#include "TLogicElement.h"
#include "TLogicLine.h"
#include "TLogicTitle.h"
#include "TWinControl.h"
#include "TgcMultiPolyline.h"

#include <QList>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace {

const char kHolderClass[] = "TDiagramFragment";

// The objects that hold others in a diagram file: their pasteable contents are taken out.
bool IsHolder(const TClassInfo& info) {
    // Descendants of these classes count as holders too.
    for (const char* name :
         {"TPageControl", "TTabSheet", "TScrollBox", "TPanel", "TgcMultiPolyline"})
        if (info.InheritsFrom(name)) return true;
    return false;
}

// Walks depth first, so each list keeps the order of the text. Objects are moved out of the tree,
// which leaves the source object unusable afterwards.
void Collect(TStreamObject& object, DiagramFragment::TFragment& out) {
    const QString className = QString::fromStdString(object.ClassName);
    // A class that is not registered ends the whole read here, before anything is pasted.
    const TClassInfo& info = FindClass(className); // "Class %s not found"
    if (info.InheritsFrom(TLogicLine::StaticClass())) {
        object.Children.clear();
        out.lines.push_back(std::move(object));
        return;
    }
    if (info.InheritsFrom(TLogicElement::StaticClass()) ||
        info.InheritsFrom(TLogicDescription::StaticClass())) {
        // Pasted objects are flat: whatever was nested in an element is dropped and not searched
        // for further elements.
        object.Children.clear();
        out.others.push_back(std::move(object));
        return;
    }
    if (!IsHolder(info)) return; // the diagram's title, and anything that is no part of a sheet
    for (TStreamObject& child : object.Children)
        Collect(child, out);
}

TStreamValue* FindValue(TStreamObject& object, std::string_view name) {
    for (TStreamProperty& p : object.Properties)
        if (p.Name == name) return &p.Value;
    return nullptr;
}

// A missing property, or one that is not an integer, reads as 0.
int IntegerOf(TStreamObject& object, std::string_view name) {
    const TStreamValue* v = FindValue(object, name);
    return v && v->Kind == TValueKind::Integer ? int(v->Integer) : 0;
}

void AddTo(TStreamObject& object, std::string_view name, int delta) {
    if (TStreamValue* v = FindValue(object, name); v && v->Kind == TValueKind::Integer)
        v->Integer += delta;
}

QString BaseName(const TStreamObject& object) {
    QString name = QString::fromStdString(object.Name);
    // "And12" gives "And". A name that is empty or all digits falls back to the class name without
    // its first letter, so "TLogicInput" gives "LogicInput".
    while (!name.isEmpty() && name.back().isDigit())
        name.chop(1);
    if (name.isEmpty()) name = QString::fromStdString(object.ClassName).mid(1);
    return name;
}

} // namespace

namespace DiagramFragment {

QByteArray Write(const std::vector<TControl*>& elements, const TComponent* root) {
    std::unordered_set<const TComponent*> group(elements.begin(), elements.end());
    // The first element's parent stands for all, so the elements must come from one panel.
    TWinControl* panel = elements.empty() ? nullptr : elements.front()->Parent();
    TgcMultiPolyline* host = nullptr;
    std::unordered_set<const TComponent*> fedOutside;
    if (panel)
        for (TControl* c : panel->ControlList()) {
            if (auto* h = dynamic_cast<TgcMultiPolyline*>(c)) host = h;
            auto* element = dynamic_cast<TLogicElement*>(c);
            if (!element || group.count(element)) continue;
            // Inputs of elements left out of the selection: a line that feeds one of them stays
            // behind, even when its own source is copied.
            for (int i = 0; i < element->InputCount(); ++i)
                fedOutside.insert(element->InputSource(i));
        }
    // The lines fed by the group, and the lines those feed, in the order of the sheet.
    std::vector<const TComponent*> lines;
    if (host) {
        std::unordered_set<const TComponent*> taken;
        // Rounds repeat until one adds nothing, because a line may stand before the line that
        // feeds it. With B before A, A fed by a chosen gate and B by A, the first round takes A,
        // the second B, and the third ends the search.
        for (bool more = true; more;) {
            more = false;
            for (TPolyLine* line : host->Lines()) {
                auto* logic = dynamic_cast<TLogicLine*>(line);
                if (!logic || taken.count(logic) || fedOutside.count(logic) ||
                    !group.count(logic->LogicInputSource()))
                    continue;
                taken.insert(logic);
                // Once in the group, the line counts as a source for the lines it feeds.
                group.insert(logic);
                more = true;
            }
        }
        // The set has no order, so the host's list is walked again to restore that of the sheet.
        for (TPolyLine* line : host->Lines())
            if (taken.count(line)) lines.push_back(line);
    }
    // A stream has one root, so a holder that exists just for the conversion carries the objects
    // side by side.
    TStreamObject holder(kHolderClass, "Fragment");
    for (const TComponent* line : lines)
        holder.Children.push_back(TComponentStreamer::WriteProperties(line, root));
    for (const TControl* element : elements)
        holder.Children.push_back(TComponentStreamer::WriteProperties(element, root));
    // The holder's own first and last lines go; its children move out by one level.
    const QList<QByteArray> rows =
        QByteArray::fromStdString(BinaryToText(WriteBinaryStream(holder))).split('\n');
    QByteArray text;
    // Row 0 is the holder's "object" line.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        QByteArray row = rows[i];
        if (row.endsWith('\r')) row.chop(1);
        // The holder's "end" is the last row, or the last but one when a line break follows it and
        // split leaves an empty row. The children's own "end" rows are indented and do not match.
        if (row.isEmpty() || (i >= rows.size() - 2 && row == "end")) continue;
        text += (row.startsWith("  ") ? row.mid(2) : row) + "\r\n";
    }
    return text;
}

TFragment Read(const QByteArray& text) {
    // Puts back the holder that Write took off, so that several objects parse as one root. The
    // indentation need not be restored.
    const QByteArray wrapped =
        QByteArray("object Fragment: ") + kHolderClass + "\r\n" + text + "\r\nend\r\n";
    TStreamObject holder = ReadBinaryStream(
        TextToBinary(std::string_view(wrapped.constData(), size_t(wrapped.size()))));
    TFragment fragment;
    for (TStreamObject& object : holder.Children)
        Collect(object, fragment);
    // Text can be well formed and still hold nothing to paste, such as a title alone.
    if (fragment.Count() == 0) throw EComponentError("No logic elements to paste");
    return fragment;
}

namespace {

// Whether a property of an object of the class (or of an item of one of its collections) refers
// to another component, and whether it names the polyline host.
class TReferences {
public:
    enum TKind { None, Host, Other };
    // With a collection given, name is looked up in the class of that collection's items instead
    // of in info. A property that is not found gives None, and Rewrite then leaves it as it is.
    TKind Of(const TClassInfo& info, const std::string& name, const std::string& collection = {}) {
        const TPropInfo* prop =
            info.FindProperty(QString::fromStdString(collection.empty() ? name : collection));
        if (!prop) return None;
        if (!collection.empty()) {
            if (prop->Kind != TPropKind::Collection) return None;
            const TClassInfo* items = ItemClass(info, *prop);
            prop = items ? items->FindProperty(QString::fromStdString(name)) : nullptr;
            if (!prop) return None;
        }
        if (prop->Kind != TPropKind::Component) return None;
        // Decided by the declared class of the property, not by the name stored in the text.
        return prop->ObjectClass && prop->ObjectClass->InheritsFrom("TgcMultiPolyline") ? Host
                                                                                        : Other;
    }

private:
    // The class of a collection's items is known to a live collection only: one object of the
    // class is made to ask, once.
    const TClassInfo* ItemClass(const TClassInfo& info, const TPropInfo& prop) {
        const QString key = info.Name() + "." + prop.Name;
        // A null result is remembered too, so a class that yields no collection is not created
        // again for each item.
        if (auto found = items_.constFind(key); found != items_.constEnd()) return *found;
        const TClassInfo* itemClass = nullptr;
        // The collection belongs to the sample and goes with it when this function returns.
        std::unique_ptr<TComponent, TComponentDeleter> sample(info.Create(nullptr));
        if (sample && prop.GetObject)
            if (auto* collection = dynamic_cast<TCollection*>(prop.GetObject(sample.get())))
                itemClass = &collection->ItemClass();
        items_.insert(key, itemClass);
        return itemClass;
    }
    QHash<QString, const TClassInfo*> items_;
};

// Renames a reference inside the fragment, points a host reference at host, and tells whether
// the property stays (a reference to anything else goes).
bool Rewrite(TStreamValue& value, TReferences::TKind kind, const QHash<QString, QString>& names,
             const std::string& host) {
    // Plain values such as numbers and captions pass unchanged.
    if (kind == TReferences::None) return true;
    if (kind == TReferences::Host) {
        value = TStreamValue::FromIdent(host);
        return true;
    }
    const auto renamed = names.constFind(QString::fromStdString(value.Text));
    // Anything but an identifier that names an object of the fragment is refused, and the caller
    // erases the property. Otherwise the pasted object could bind to a component of the same name
    // already in the diagram.
    if (value.Kind != TValueKind::Ident || renamed == names.constEnd()) return false;
    value = TStreamValue::FromIdent(renamed->toStdString());
    return true;
}

} // namespace

// Works in two passes: the names are all given first, because a line may refer to an object that
// comes after it, and then the references are rewritten from the finished map. The map from old to
// new names is returned.
QHash<QString, QString> Rename(TFragment& fragment, const TgcMultiPolyline* host,
                               const std::function<QString(const QString&)>& newName) {
    QHash<QString, QString> names;
    for (auto* list : {&fragment.lines, &fragment.others})
        for (TStreamObject& object : *list) {
            // Nothing here checks for clashes, so newName has to avoid names in use as well as
            // those it gave earlier in this loop.
            const QString fresh = newName(BaseName(object));
            names.insert(QString::fromStdString(object.Name), fresh);
            object.Name = fresh.toStdString();
        }
    const std::string hostName = host ? host->Name().toStdString() : std::string();
    TReferences references;
    for (auto* list : {&fragment.lines, &fragment.others})
        for (TStreamObject& object : *list) {
            const TClassInfo& info = FindClass(QString::fromStdString(object.ClassName));
            auto& props = object.Properties;
            for (auto it = props.begin(); it != props.end();) {
                if (it->Value.Kind == TValueKind::Collection) {
                    for (TStreamItem& item : it->Value.Items) {
                        auto& fields = item.Properties;
                        // Erasing yields the next field, so the iterator advances by one just when
                        // the field stays.
                        for (auto f = fields.begin(); f != fields.end();)
                            f = Rewrite(f->Value, references.Of(info, f->Name, it->Name), names,
                                        hostName)
                                    ? f + 1
                                    : fields.erase(f);
                    }
                    // The collection itself stays, even if its items lost fields.
                    ++it;
                    continue;
                }
                it = Rewrite(it->Value, references.Of(info, it->Name), names, hostName)
                         ? it + 1
                         : props.erase(it); // outside the fragment: the input stays unbound
            }
            // A line whose text names no host gets the one of the target sheet, placed ahead of
            // its other properties.
            if (info.InheritsFrom(TLogicLine::StaticClass()) && !object.FindProperty("Host"))
                props.insert(props.begin(), {"Host", TStreamValue::FromIdent(hostName)});
        }
    return names;
}

// One rectangle for each entry of others, in the same order; lines take no part in the search for
// a free place.
std::vector<QRect> Bounds(const TFragment& fragment) {
    std::vector<QRect> bounds;
    for (const TStreamObject& object : fragment.others) {
        // FindValue takes a non-const object; nothing is written through this reference.
        auto& o = const_cast<TStreamObject&>(object);
        bounds.emplace_back(IntegerOf(o, "Left"), IntegerOf(o, "Top"), IntegerOf(o, "Width"),
                            IntegerOf(o, "Height"));
    }
    return bounds;
}

// Elements move by Left and Top, lines by the X and Y of their points. With an offset of (8, 8), a
// Left of 40 becomes 48 and a point at X 100 moves to 108, so lines and elements keep their
// relative places. A property missing from the text is not added.
void Shift(TFragment& fragment, const QPoint& offset) {
    for (TStreamObject& object : fragment.others) {
        AddTo(object, "Left", offset.x());
        AddTo(object, "Top", offset.y());
    }
    for (TStreamObject& line : fragment.lines)
        if (TStreamValue* points = FindValue(line, "PolyPoints");
            points && points->Kind == TValueKind::Collection)
            for (TStreamItem& item : points->Items)
                for (TStreamProperty& p : item.Properties)
                    if (p.Value.Kind == TValueKind::Integer)
                        p.Value.Integer += p.Name == "X"   ? offset.x()
                                           : p.Name == "Y" ? offset.y()
                                                           : 0;
}

// Tries offsets down the diagonal and returns the first at which no placed rectangle meets a taken
// one. step must be above 0, or the search would not advance.
QPoint ClearOffset(const std::vector<QRect>& placed, const std::vector<QRect>& taken, int step,
                   int limit) {
    // The taken rectangles by cells of a coarse grid, so each test looks at a few neighbours.
    constexpr int kCell = 64;
    std::unordered_map<long long, std::vector<int>> cells;
    // The column fills the upper 32 bits and the row the lower. Making the row unsigned keeps a
    // negative one from spreading its sign into the column.
    const auto key = [](int cx, int cy) {
        return (static_cast<long long>(cx) << 32) ^ unsigned(cy);
    };
    // Rounds down for negative coordinates as well: -1 and -64 fall in cell -1, and -65 in cell
    // -2. Plain division would fold -63 to 63 into one cell.
    const auto cellOf = [](int v) { return v >= 0 ? v / kCell : (v - kCell + 1) / kCell; };
    for (int i = 0; i < int(taken.size()); ++i) {
        const QRect& r = taken[size_t(i)];
        if (r.isEmpty()) continue;
        // right() and bottom() are inclusive in QRect, so a rectangle from 0 with width 64 ends at
        // 63 and stays in one column. A larger one is entered in each cell it touches.
        for (int cx = cellOf(r.left()); cx <= cellOf(r.right()); ++cx)
            for (int cy = cellOf(r.top()); cy <= cellOf(r.bottom()); ++cy)
                cells[key(cx, cy)].push_back(i);
    }
    const auto clear = [&](const QPoint& offset) {
        for (const QRect& p : placed) {
            const QRect r = p.translated(offset);
            if (r.isEmpty()) continue;
            for (int cx = cellOf(r.left()); cx <= cellOf(r.right()); ++cx)
                for (int cy = cellOf(r.top()); cy <= cellOf(r.bottom()); ++cy) {
                    auto found = cells.find(key(cx, cy));
                    if (found == cells.end()) continue;
                    // Sharing a cell just makes a candidate; intersects decides. A pair that
                    // shares several cells may be tested more than once, with the same answer.
                    for (int i : found->second)
                        if (taken[size_t(i)].intersects(r)) return false;
                }
        }
        return true;
    };
    // With step 8 and limit 20 the offsets 0, 8 and 16 are tried. Offset 0 comes first, so a
    // fragment whose old place is free stays there.
    for (int d = 0; d <= limit; d += step)
        if (clear(QPoint(d, d))) return QPoint(d, d);
    // No tried offset was clear, so the fragment overlaps something, but one step away from its
    // original place.
    return QPoint(step, step);
}

} // namespace DiagramFragment
