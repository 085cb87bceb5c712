#include "TComponentStreamer.h"

#include "EComponentError.h"
#include "TClassRegistry.h"
#include "TCollection.h"
#include "TComponent.h"
#include "TPropertyPath.h"
#include "TPropertyValues.h"

#include <QStringList>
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

struct TPendingReference {
    TPersistent* object;
    const TPropInfo* prop;
    QString name;
    QString objectName;
};

class TTreeReader {
public:
    TTreeReader(TComponent* root, TComponent* context, bool release)
        : root_(root), context_(context), release_(release) {}

    // tree is changed only when the reader was made to release what it has read.
    void Read(TStreamObject& tree) {
        root_->SetLoadingState(true);
        root_->SetReadingState(true);
        if (!tree.Name.empty()) root_->SetName(QString::fromStdString(tree.Name));
        ApplyProperties(root_, tree);
        ReadChildren(root_, tree);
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
            const TClassInfo& cls = FindClass(QString::fromStdString(child.ClassName));
            TComponent* object = cls.Create(root_);
            if (!object) throw EComponentError(FormatMessage("Class %s not found", {cls.Name()}));
            created_.push_back(object);
            object->SetLoadingState(true);
            object->SetReadingState(true);
            object->SetName(QString::fromStdString(child.Name));
            object->SetParentComponent(parent);
            ApplyProperties(object, child);
            if (release_) std::vector<TStreamProperty>().swap(child.Properties);
            ReadChildren(object, child);
            if (release_) std::vector<TStreamObject>().swap(child.Children);
            loaded_.push_back(object); // after everything nested in it
        }
    }

    static QString ObjectLabel(const TComponent* object) {
        return object->Name().isEmpty() ? object->ClassName() : object->Name();
    }

    void ApplyProperties(TComponent* object, const TStreamObject& tree) {
        for (const TStreamProperty& p : tree.Properties)
            ApplyProperty(object, ObjectLabel(object), QString::fromStdString(p.Name), p.Value);
    }

    void ApplyProperty(TPersistent* object, const QString& label, const QString& path,
                       const TStreamValue& value) {
        try {
            const auto [target, prop] = ResolvePropertyPath(object, path);
            if (prop->Kind == TPropKind::Collection) {
                ReadCollection(target, *prop, label, value);
                return;
            }
            if (auto name = TPropertyValues::Apply(target, *prop, value))
                pending_.push_back({target, prop, *name, label + "." + path});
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
};

} // namespace

namespace TComponentStreamer {

TStreamObject WriteTree(const TComponent* root) {
    TStreamObject tree;
    WriteObject(root, root, tree);
    return tree;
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

} // namespace TComponentStreamer
