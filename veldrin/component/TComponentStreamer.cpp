#include "TComponentStreamer.h"

#include "BinaryStream.h"
#include "EComponentError.h"
#include "TClassRegistry.h"
#include "TCollection.h"
#include "TComponent.h"
#include "TControl.h"
#include "TPropertyPath.h"
#include "TPropertyValues.h"
#include "TBinaryParser.h"
#include "TTreeBuilder.h"

#include <QStringList>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

std::string Utf8(const QString& s) { return s.toStdString(); }

// Stored properties of one object, sub-objects as dotted paths, collections item by item.
void WriteProperties(const TPersistent* object, const TComponent* root, const std::string& prefix,
                     std::vector<TStreamProperty>& out) {
    for (const TPropInfo* prop : object->ClassInfo().AllProperties()) {
        if (!prop->IsStoredFor(object)) continue;
        const std::string name = prefix + Utf8(prop->Name);
        if (prop->Kind == TPropKind::Class) {
            const TPersistent* sub = prop->GetObject ? prop->GetObject(object) : nullptr;
            if (sub && !dynamic_cast<const TComponent*>(sub)) WriteProperties(sub, root, name + ".", out);
            continue;
        }
        if (prop->Kind == TPropKind::Collection) {
            const auto* collection = dynamic_cast<const TCollection*>(prop->GetObject(object));
            std::vector<TStreamItem> items;
            if (collection)
                for (int i = 0; i < collection->Count(); ++i) {
                    TStreamItem item;
                    WriteProperties(collection->Items(i), root, {}, item.Properties);
                    items.push_back(std::move(item));
                }
            out.push_back({name, TStreamValue::FromCollection(std::move(items))});
            continue;
        }
        if (auto value = TPropertyValues::StoredValue(object, *prop, root))
            out.push_back({name, std::move(*value)});
    }
}

void WriteObject(const TComponent* object, const TComponent* root, TStreamObject& out) {
    out.ClassName = Utf8(object->ClassName());
    out.Name = Utf8(object->Name());
    WriteProperties(object, root, {}, out.Properties);
    std::vector<TComponent*> children;
    object->GetChildren(children, root);
    for (const TComponent* child : children) {
        TStreamObject childTree;
        WriteObject(child, root, childTree);
        out.Children.push_back(std::move(childTree));
    }
}

} // namespace

namespace TComponentStreamer::Detail {

struct TPendingReference {
    TPersistent* object;
    const TPropInfo* prop;
    QString name;
};

class TTreeReader {
public:
    TTreeReader(TComponent* root, TComponent* context, bool release)
        : root_(root), context_(context), release_(release) {}

    // Reading into a live diagram: objects made one by one, nested in a given parent.
    TComponent* Create(TStreamObject& tree, TComponent* parent) {
        const size_t first = created_.size();
        TStreamObject holder;
        holder.Children.push_back(std::move(tree));
        try {
            ReadChildren(parent, holder);
        } catch (...) {
            tree = std::move(holder.Children.front());
            if (created_.size() > first) topLevel_.push_back(created_.at(first));
            throw;
        }
        tree = std::move(holder.Children.front());
        topLevel_.push_back(created_.at(first));
        return created_.at(first);
    }

    void Apply(TComponent* object, const TStreamObject& tree) { ApplyProperties(object, tree); }
    TComponent* Root() const { return root_; }

    // The objects made so far have their references and hear Loaded, each after those nested in it.
    void Finish() {
        for (TComponent* c : loaded_)
            c->SetReadingState(false);
        ResolveReferences();
        pending_.clear();
        for (TComponent* c : loaded_) {
            c->Loaded();
            c->SetLoadingState(false);
        }
        created_.clear();
        loaded_.clear();
        topLevel_.clear();
    }

    // A read into a live diagram that failed: what it made goes again, last first.
    void Discard() {
        for (TComponent* c : created_) {
            c->SetReadingState(false);
            c->SetLoadingState(false);
        }
        for (auto it = topLevel_.rbegin(); it != topLevel_.rend(); ++it)
            TComponent::Free(*it);
        created_.clear();
        loaded_.clear();
        topLevel_.clear();
        pending_.clear();
    }

    // tree is changed only when the reader was made to release what it has read.
    void Read(TStreamObject& tree) {
        BeginRoot(tree.Name);
        ApplyProperties(root_, tree);
        ReadChildren(root_, tree);
        EndRoot();
    }

    // A read object by object, as the events of a stream come: the root's name, then each object
    // as its header comes (BeginChild) and once everything nested in it was read (EndChild), then
    // EndRoot. Properties are applied one by one as their values end (ApplyProperty).
    void BeginRoot(const std::string& name) {
        root_->SetLoadingState(true);
        root_->SetReadingState(true);
        if (!name.empty()) root_->SetName(QString::fromStdString(name));
    }

    TComponent* BeginChild(TComponent* parent, const std::string& className,
                           const std::string& name) {
        const TClassInfo& cls = FindClass(QString::fromStdString(className));
        TComponent* object;
        {
            TControl::TMadeForParent placed;
            object = cls.Create(root_);
        }
        if (!object) throw EComponentError(FormatMessage("Class %s not found", {cls.Name()}));
        created_.push_back(object);
        object->SetLoadingState(true);
        object->SetReadingState(true);
        try {
            object->SetName(QString::fromStdString(name));
            object->SetParentComponent(parent);
        } catch (...) {
            TControl::LeaveNursery(object);
            throw;
        }
        TControl::LeaveNursery(object);
        return object;
    }

    void EndChild(TComponent* object) {
        loaded_.push_back(object); // after everything nested in it
    }

    void EndRoot() {
        for (TComponent* c : loaded_) c->SetReadingState(false);
        root_->SetReadingState(false);
        ResolveReferences();
        root_->Loaded();
        root_->SetLoadingState(false);
        for (TComponent* c : loaded_) {
            c->Loaded();
            c->SetLoadingState(false);
        }
    }

    // The objects read so far, so that a failed read can still finish their loading state.
    void Abandon() {
        root_->SetReadingState(false);
        root_->SetLoadingState(false);
        for (TComponent* c : created_) {
            c->SetReadingState(false);
            c->SetLoadingState(false);
        }
    }

private:
    void ReadChildren(TComponent* parent, TStreamObject& tree) {
        for (TStreamObject& child : tree.Children) {
            TComponent* object = BeginChild(parent, child.ClassName, child.Name);
            ApplyProperties(object, child);
            if (release_) std::vector<TStreamProperty>().swap(child.Properties);
            ReadChildren(object, child);
            if (release_) std::vector<TStreamObject>().swap(child.Children);
            EndChild(object);
        }
    }

public:
    static QString ObjectLabel(const TComponent* object) {
        return object->Name().isEmpty() ? object->ClassName() : object->Name();
    }

    // The collection a property path names, emptied for the items that follow, or nullptr when
    // the path names no collection (its value is then read whole and applied, with its errors).
    TCollection* OpenCollection(TPersistent* object, const QString& label, const QString& path) {
        TPropertyTarget target;
        try {
            target = ResolvePropertyPath(object, path);
        } catch (const EComponentError&) {
            return nullptr;
        }
        if (target.Prop->Kind != TPropKind::Collection) return nullptr;
        auto* collection = dynamic_cast<TCollection*>(target.Prop->GetObject(target.Object));
        if (!collection) return nullptr;
        Guarded(label, path, [&] { collection->Clear(); });
        return collection;
    }

    TCollectionItem* AddItem(TCollection* collection, const QString& label, const QString& path) {
        TCollectionItem* item = nullptr;
        Guarded(label, path, [&] { item = collection->Add(); });
        return item;
    }

    void ApplyProperties(TComponent* object, const TStreamObject& tree) {
        for (const TStreamProperty& p : tree.Properties)
            ApplyProperty(object, ObjectLabel(object), QString::fromStdString(p.Name), p.Value);
    }

    void ApplyProperty(TPersistent* object, const QString& label, const QString& path,
                       const TStreamValue& value) {
        Guarded(label, path, [&] {
            const auto [target, prop] = ResolvePropertyPath(object, path);
            if (prop->Kind == TPropKind::Collection) {
                ReadCollection(target, *prop, label, value);
                return;
            }
            if (auto name = TPropertyValues::Apply(target, *prop, value))
                pending_.push_back({target, prop, *name});
        });
    }

private:
    // Runs a step of reading the property path of the object labelled label; a failure names
    // them in the reader's message.
    template <typename TStep>
    static void Guarded(const QString& label, const QString& path, TStep&& step) {
        try {
            step();
        } catch (const EPropertyReadError&) {
            throw; // an item of a collection, already named
        } catch (const EComponentError& e) {
            throw EPropertyReadError(FormatMessage("Error reading %s%s%s: %s",
                                                   {label, ".", path, QString::fromUtf8(e.what())}));
        }
    }

    void ReadCollection(TPersistent* owner, const TPropInfo& prop, const QString& label,
                        const TStreamValue& value) {
        auto* collection = dynamic_cast<TCollection*>(prop.GetObject(owner));
        if (!collection || value.Kind != TValueKind::Collection)
            throw EInvalidPropertyValue("Invalid property value");
        collection->Clear();
        for (const TStreamItem& item : value.Items) {
            TCollectionItem* target = collection->Add();
            for (const TStreamProperty& p : item.Properties)
                ApplyProperty(target, label, QString::fromStdString(p.Name), p.Value);
        }
    }

    TComponent* Lookup(const QString& name) const {
        const QStringList parts = name.split('.');
        TComponent* found = root_->FindComponent(parts.first());
        if (!found && root_->Name().compare(parts.first(), Qt::CaseInsensitive) == 0) found = root_;
        if (!found && context_) {
            if (context_->Name().compare(parts.first(), Qt::CaseInsensitive) == 0) found = context_;
            else found = context_->FindComponent(parts.first());
        }
        for (int i = 1; found && i < parts.size(); ++i) found = found->FindComponent(parts[i]);
        return found;
    }

    void ResolveReferences() {
        for (const TPendingReference& ref : pending_) {
            TComponent* target = Lookup(ref.name);
            ref.prop->SetComp(ref.object, target);
        }
    }

    TComponent* root_;
    TComponent* context_;
    bool release_;
    std::vector<TComponent*> created_;
    std::vector<TComponent*> loaded_;
    std::vector<TPendingReference> pending_;
    std::vector<TComponent*> topLevel_;
};


// Reads the events of a stream reader straight into components: an object is made when its
// header comes and each property is applied as soon as its value ends, so no tree of the whole
// file is ever held. A collection property of an object or item is read item by item the same
// way (a polyline's points never exist as a tree either); any other value, lists included, is
// built whole first and applied as the tree reader applies it, with the same messages.
class TEventReader final : public TStreamHandler {
public:
    explicit TEventReader(TTreeReader& reader) : reader_(reader) {
        values_.BeginObject({});
    }

    void BeginObject(const TObjectHeader& header) override {
        TComponent* object;
        if (objects_.empty()) {
            reader_.BeginRoot(header.Name);
            object = reader_.Root();
        } else {
            object = reader_.BeginChild(objects_.back(), header.ClassName, header.Name);
        }
        objects_.push_back(object);
        targets_.push_back({object, TTreeReader::ObjectLabel(object), nullptr});
    }
    void EndProperties() override {}
    void EndObject() override {
        TComponent* object = objects_.back();
        objects_.pop_back();
        targets_.pop_back();
        if (objects_.empty()) reader_.EndRoot();
        else reader_.EndChild(object);
    }
    void BeginProperty(std::string_view name) override {
        // A diagram names few properties many times over: each name becomes a string once.
        auto found = paths_.find(name);
        if (found == paths_.end())
            found = paths_.emplace(std::string(name),
                                   QString::fromUtf8(name.data(), qsizetype(name.size())))
                        .first;
        path_ = found->second;
        name_ = name;
        started_ = false;
    }

    void IntegerValue(int64_t value) override { Value([&] { values_.IntegerValue(value); }); }
    void ExtendedValue(const TExtended& value) override {
        Value([&] { values_.ExtendedValue(value); });
    }
    void SingleValue(float value) override { Value([&] { values_.SingleValue(value); }); }
    void CurrencyValue(int64_t amount) override { Value([&] { values_.CurrencyValue(amount); }); }
    void DateValue(double value) override { Value([&] { values_.DateValue(value); }); }
    void StringValue(TStringEncoding encoding, std::string_view data) override {
        Value([&] { values_.StringValue(encoding, data); });
    }
    void IdentValue(std::string_view name) override { Value([&] { values_.IdentValue(name); }); }
    void SetValue(std::span<const std::string> members) override {
        Value([&] { values_.SetValue(members); });
    }
    void BinaryValue(std::string_view bytes) override {
        Value([&] { values_.BinaryValue(bytes); });
    }
    void BeginList() override {
        Start();
        values_.BeginList();
        ++depth_;
    }
    void EndList() override {
        values_.EndList();
        Ended();
    }
    void BeginCollection() override {
        if (!started_ && depth_ == 0) {
            const TTarget& owner = targets_.back();
            if (TCollection* collection = reader_.OpenCollection(owner.Object, owner.Label, path_)) {
                targets_.push_back({nullptr, owner.Label, collection, path_});
                started_ = true; // the items' properties start values of their own
                return;
            }
        }
        Start();
        values_.BeginCollection();
        ++depth_;
    }
    void BeginItem(std::optional<int64_t> index) override {
        if (depth_ == 0) {
            const TTarget& list = targets_.back();
            TCollectionItem* item = reader_.AddItem(list.Collection, list.Label, list.Path);
            targets_.push_back({item, list.Label, nullptr});
            return;
        }
        values_.BeginItem(index);
        ++depth_;
    }
    void EndItem() override {
        if (depth_ == 0) {
            targets_.pop_back();
            return;
        }
        values_.EndItem();
        --depth_;
    }
    void EndCollection() override {
        if (depth_ == 0) {
            targets_.pop_back();
            return;
        }
        values_.EndCollection();
        Ended();
    }

private:
    struct TTarget {
        TPersistent* Object;   // whose properties the values are; none for a collection
        QString Label;         // the object named in messages
        TCollection* Collection;
        QString Path = {};     // the collection's property path
    };

    // The first event of a property's value opens the property in the value builder.
    void Start() {
        if (started_) return;
        values_.BeginProperty(name_);
        started_ = true;
    }
    template <typename TEvent> void Value(TEvent&& event) {
        Start();
        event();
        if (depth_ == 0) Apply();
    }
    void Ended() {
        if (--depth_ == 0) Apply();
    }
    void Apply() {
        std::vector<TStreamProperty>& built = values_.Root().Properties;
        const TTarget& target = targets_.back();
        reader_.ApplyProperty(target.Object, target.Label, path_, built.back().Value);
        built.clear();
    }

    TTreeReader& reader_;
    TTreeBuilder values_;
    std::vector<TComponent*> objects_;
    std::vector<TTarget> targets_;
    std::map<std::string, QString, std::less<>> paths_;
    QString path_;
    std::string name_;
    bool started_ = false;
    int depth_ = 0;
};

} // namespace TComponentStreamer::Detail

namespace {
using TComponentStreamer::Detail::TTreeReader;

// A property that a file leaves out holds its declared default: the one an object takes back
// when a later state of it no longer lists the property.
void ResetProperty(TPersistent* object, const QString& path) {
    const auto [target, prop] = ResolvePropertyPath(object, path);
    if (prop->IsOrdinal()) {
        if (prop->Default && prop->SetOrd) prop->SetOrd(target, *prop->Default);
        return;
    }
    switch (prop->Kind) {
    case TPropKind::String:
        if (prop->SetStr) prop->SetStr(target, QString());
        break;
    case TPropKind::Float:
        if (prop->SetFloat) prop->SetFloat(target, 0);
        break;
    case TPropKind::Component:
        if (prop->SetComp) prop->SetComp(target, nullptr);
        break;
    default:
        break;
    }
}

} // namespace

namespace TComponentStreamer {

TStreamObject WriteTree(const TComponent* root) {
    TStreamObject tree;
    WriteObject(root, root, tree);
    return tree;
}

TStreamObject WriteProperties(const TComponent* object, const TComponent* root) {
    TStreamObject out;
    out.ClassName = Utf8(object->ClassName());
    out.Name = Utf8(object->Name());
    ::WriteProperties(object, root, {}, out.Properties);
    return out;
}

TObjectReader::TObjectReader(TComponent* root, TComponent* context)
    : reader_(std::make_unique<TTreeReader>(root, context, false)) {}

TObjectReader::~TObjectReader() {
    if (!finished_) reader_->Discard();
}

TComponent* TObjectReader::Create(const TStreamObject& tree, TComponent* parent) {
    return reader_->Create(const_cast<TStreamObject&>(tree), parent);
}

void TObjectReader::Apply(TComponent* object, const TStreamObject& tree,
                          const std::vector<std::string>& dropped) {
    // Only what differs is set: a writer given the value it holds may still act (a line given
    // its own source binds again), and a collection given again is made anew.
    TStreamObject current = WriteProperties(object, reader_->Root());
    const auto bytes = [](TStreamProperty& p) {
        TStreamObject one("T", "");
        one.Properties.push_back(std::move(p));
        std::string out = WriteBinaryStream(one);
        p = std::move(one.Properties.front());
        return out;
    };
    std::unordered_map<std::string, std::string> now;
    for (TStreamProperty& p : current.Properties)
        now.emplace(p.Name, bytes(p));
    for (const std::string& path : dropped)
        if (now.count(path)) ResetProperty(object, QString::fromStdString(path));
    TStreamObject changed(tree.ClassName, tree.Name);
    auto& target = const_cast<TStreamObject&>(tree);
    std::vector<size_t> taken;
    for (size_t i = 0; i < target.Properties.size(); ++i) {
        auto found = now.find(target.Properties[i].Name);
        if (found != now.end() && found->second == bytes(target.Properties[i])) continue;
        taken.push_back(i);
        changed.Properties.push_back(std::move(target.Properties[i]));
    }
    try {
        reader_->Apply(object, changed);
    } catch (...) {
        for (size_t k = 0; k < taken.size(); ++k)
            target.Properties[taken[k]] = std::move(changed.Properties[k]);
        throw;
    }
    for (size_t k = 0; k < taken.size(); ++k)
        target.Properties[taken[k]] = std::move(changed.Properties[k]);
}

void TObjectReader::Finish() {
    reader_->Finish();
    finished_ = true;
}

namespace {
void ReadTree(TStreamObject& tree, TComponent* root, TComponent* context, bool release) {
    TTreeReader reader(root, context, release);
    try {
        reader.Read(tree);
    } catch (...) {
        reader.Abandon();
        throw;
    }
}
} // namespace

void ReadTree(const TStreamObject& tree, TComponent* root, TComponent* context) {
    // A reader that releases nothing leaves the tree as it is.
    ReadTree(const_cast<TStreamObject&>(tree), root, context, false);
}

void ReadTree(TStreamObject&& tree, TComponent* root, TComponent* context) {
    ReadTree(tree, root, context, true);
}

void ReadEvents(const std::function<void(TStreamHandler&)>& parse, TComponent* root,
                TComponent* context) {
    TTreeReader reader(root, context, true);
    try {
        Detail::TEventReader events(reader);
        parse(events);
    } catch (...) {
        reader.Abandon();
        throw;
    }
}

void ReadBinary(std::string_view binary, TComponent* root, TComponent* context) {
    ReadEvents(
        [&](TStreamHandler& events) {
            TInputBuffer in(binary);
            TBinaryParser(in, events).Parse();
        },
        root, context);
}

void ReadBinary(std::istream& binary, TComponent* root, TComponent* context) {
    ReadEvents(
        [&](TStreamHandler& events) {
            TInputBuffer in(binary);
            TBinaryParser(in, events).Parse();
        },
        root, context);
}

} // namespace TComponentStreamer
