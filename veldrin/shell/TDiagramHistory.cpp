/*
 * Gives a diagram undo and redo by comparing snapshots instead of having each edit describe
 * itself. Reset takes the first snapshot, with one entry per object name; after an edit Record
 * takes another, and the differences become a step on the undo stack. Undoing or redoing a step
 * passes one side of it to Apply, which frees, creates, changes and reorders the live objects and
 * then refreshes their entries. The snapshot must match the live diagram between calls, or the
 * next Record would find changes nobody made. Until Reset has given a root, Record and Apply do
 * nothing.
 */
#include "TDiagramHistory.h"

#include "BinaryStream.h"
#include "TClassRegistry.h"
#include "TComponentStreamer.h"
#include "TControl.h"
#include "TPageControl.h"
#include "TPolyLine.h"
#include "TTabSheet.h"
#include "TWinControl.h"
#include "TgcMultiPolyline.h"

#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>
#include <tuple>
#include <unordered_set>

namespace {

using TObjectState = TDiagramHistory::TObjectState;

// What only the view or a run changes, by class: kept for undo, never a step of its own.
const std::vector<std::string>& ViewProperties(const std::string& className, bool root) {
    static const std::vector<std::string> none;
    static const std::vector<std::string> pages{"Left", "Top", "Width", "Height", "ActivePage"};
    static const std::vector<std::string> box{
        "Left", "Top", "Width", "Height", "HorzScrollBar.Position", "VertScrollBar.Position"};
    static const std::vector<std::string> panel{"Left", "Top"};
    static const std::vector<std::string> input{"LogicState"};
    // The root is recognised by its place, not its class, so this test comes before those on the
    // class name.
    if (root) return pages;
    if (className == "TScrollBox") return box;
    if (className == "TPanel") return panel;
    if (className == "TLogicInput") return input;
    return none;
}

// The object's properties without those named, in the binary form. The object is unchanged
// when this returns.
std::string Without(TStreamObject& object, const std::vector<std::string>& names) {
    if (names.empty()) return WriteBinaryStream(object);
    std::vector<TStreamProperty> all;
    // The properties are moved out and back rather than copied. With Left, Top and Caption, and
    // the first two named, kept is {2}: only Caption is written, then it returns to slot 2 and the
    // full list is swapped in again.
    all.swap(object.Properties);
    std::vector<size_t> kept;
    for (size_t i = 0; i < all.size(); ++i)
        if (std::find(names.begin(), names.end(), all[i].Name) == names.end()) {
            kept.push_back(i);
            object.Properties.push_back(std::move(all[i]));
        }
    std::string out = WriteBinaryStream(object);
    for (size_t k = 0; k < kept.size(); ++k)
        all[kept[k]] = std::move(object.Properties[k]);
    object.Properties.swap(all);
    return out;
}

// The object a diagram object is nested in, as a file nests it.
TComponent* ParentOf(const TComponent* object) {
    // Lines and sheets are tested before the general control case, because their nesting comes
    // from Host and PageControl rather than from Parent.
    if (auto* line = dynamic_cast<const TPolyLine*>(object)) return line->Host();
    if (auto* sheet = dynamic_cast<const TTabSheet*>(object)) return sheet->PageControl();
    if (auto* control = dynamic_cast<const TControl*>(object)) return control->Parent();
    return nullptr;
}

// Works from the class name alone, so it also answers for an object that has been deleted. An
// unregistered class counts as no line.
bool IsLine(const std::string& className) {
    const TClassInfo* info = GetClass(QString::fromStdString(className));
    return info && info->InheritsFrom("TPolyLine");
}

// Puts object just after previous among its parent's children.
void PlaceAfter(TComponent* object, TComponent* previous) {
    if (auto* line = dynamic_cast<TPolyLine*>(object)) {
        if (line->Host()) line->Host()->PlaceLineAfter(line, dynamic_cast<TPolyLine*>(previous));
        return;
    }
    if (auto* sheet = dynamic_cast<TTabSheet*>(object)) {
        TPageControl* pages = sheet->PageControl();
        if (!pages) return;
        const int from = pages->IndexOfPage(sheet);
        auto* before = dynamic_cast<TTabSheet*>(previous);
        int to = before ? pages->IndexOfPage(before) + 1 : 0;
        // Taking the sheet out shifts those behind it down by one. Moving from 1 to follow the
        // page at 3 gives 4, then 3; without a previous page the target is 0.
        if (from < to) --to;
        if (from != to) pages->MovePage(sheet, to);
        return;
    }
    if (auto* control = dynamic_cast<TControl*>(object))
        if (TWinControl* parent = control->Parent())
            parent->PlaceControlAfter(control, dynamic_cast<TControl*>(previous));
}

} // namespace

// Combines the name with the fields Record compares. Index and depth are left out: deleting a
// first sibling renumbers all the others, yet that is no change to them.
std::size_t TDiagramHistory::TObjectState::Hash(const std::string& name) const {
    const std::hash<std::string> h;
    std::size_t seed = h(name);
    for (const std::string* part : {&className, &parent, &previous, &Design()})
        seed ^= h(*part) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    return seed;
}

// One step: the objects it touched as they were before and as they are after.
class TDiagramStep : public QUndoCommand {
public:
    TDiagramStep(TDiagramHistory* history, const QString& caption,
                 std::vector<TDiagramHistory::TChange> before,
                 std::vector<TDiagramHistory::TChange> after, std::string pageBefore,
                 std::string pageAfter)
        : QUndoCommand(caption), history_(history), before_(std::move(before)),
          after_(std::move(after)), pageBefore_(std::move(pageBefore)),
          pageAfter_(std::move(pageAfter)) {}

    // Both directions run the same code and differ only in the side of the step they hand over.
    void undo() override { history_->Apply(before_, pageBefore_); }
    void redo() override {
        // Pushed once the edit was made: the first redo has nothing to do.
        if (done_) history_->Apply(after_, pageAfter_);
        // QUndoStack::push calls redo at once, so this flag is what tells that call from a real
        // redo.
        done_ = true;
    }

private:
    TDiagramHistory* history_;
    // Entry i here and entry i of after_ describe the same object; a side on which it is absent
    // has existed set to false and an empty state.
    std::vector<TDiagramHistory::TChange> before_;
    std::vector<TDiagramHistory::TChange> after_;
    std::string pageBefore_;
    std::string pageAfter_;
    bool done_ = false;
};

TDiagramHistory::TDiagramHistory(TComponent* context, QObject* parent)
    : QObject(parent), stack_(new QUndoStack(this)), context_(context) {}

TDiagramHistory::~TDiagramHistory() = default;

void TDiagramHistory::Reset(TComponent* root) {
    // Old steps name objects of the previous root, so they must go before the new one is taken on.
    stack_->clear();
    root_ = root;
    pendingCaption_.clear();
    state_.clear();
    Scan(state_, activePage_);
    digest_ = 0;
    // A plain sum does not depend on the order of the entries, and it lets Apply take out or add a
    // single object without rehashing the rest.
    for (const auto& [name, object] : state_)
        digest_ += object.Hash(name);
    current_ = false;
}

// Turns the streamed tree into one flat entry per object, keyed by name. Two objects of the same
// name would share an entry, the later one replacing the earlier.
void TDiagramHistory::Scan(TState& into, std::string& activePage, TStreamObject* picture) const {
    into.clear();
    activePage.clear();
    if (!root_) return;
    TStreamObject written;
    if (!picture) {
        written = TComponentStreamer::WriteTree(root_);
        picture = &written;
    }
    if (const TStreamValue* page = picture->FindProperty("ActivePage")) activePage = page->Text;
    // The tree is walked in place and left as it was: a picture given is used again after.
    struct TPending {
        TStreamObject* object;
        const std::string* parent;
        const std::string* previous;
        int depth;
        int index;
    };
    static const std::string none;
    std::vector<TPending> pending;
    pending.push_back({picture, &none, &none, 0, 0});
    while (!pending.empty()) {
        // Copied before it is popped, since the pushes below reuse or move the storage it came
        // from.
        const TPending item = pending.back();
        pending.pop_back();
        TStreamObject& object = *item.object;
        // Pushed last to first, so that the first child is taken next. For children A, B and C, A
        // gets index 0 and no previous name, and B gets index 1 and A as its previous one.
        for (size_t i = object.Children.size(); i-- > 0;)
            pending.push_back({&object.Children[i], &object.Name,
                               i > 0 ? &object.Children[i - 1].Name : &none, item.depth + 1,
                               int(i)});
        // An object's state holds its own properties, not its children's: they are set aside
        // while it is written (moving the vector keeps the children where they are).
        std::vector<TStreamObject> children;
        children.swap(object.Children);
        TObjectState state;
        state.className = object.ClassName;
        state.parent = *item.parent;
        state.previous = *item.previous;
        state.depth = item.depth;
        state.index = item.index;
        state.stored = WriteBinaryStream(object);
        const auto& view = ViewProperties(state.className, state.depth == 0);
        if (!view.empty()) state.design = Without(object, view);
        // Put back before the next object is taken, because the pending entries point into these
        // children and their names.
        object.Children.swap(children);
        into.insert_or_assign(object.Name, std::move(state));
    }
}

// Builds from one live object the entry that Scan would build from the written tree. The two must
// agree field by field, since Record compares the one with the other.
TDiagramHistory::TObjectState TDiagramHistory::Describe(TComponent* object) const {
    TObjectState state;
    TStreamObject stored = TComponentStreamer::WriteProperties(object, root_);
    state.className = stored.ClassName;
    TComponent* parent = object == root_ ? nullptr : ParentOf(object);
    if (parent) {
        state.parent = parent->Name().toStdString();
        std::vector<TComponent*> siblings;
        parent->GetChildren(siblings, root_);
        auto at = std::find(siblings.begin(), siblings.end(), object);
        // An object missing from its parent's children gets the number of siblings as its index
        // and no previous name.
        state.index = int(at - siblings.begin());
        if (at != siblings.begin() && at != siblings.end())
            state.previous = (*std::prev(at))->Name().toStdString();
        // Counts the ancestors below the root, and one more for the root itself: an object in a
        // panel in a box on the root gets 1, 2 and then 3.
        for (TComponent* p = parent; p && p != root_; p = ParentOf(p))
            ++state.depth;
        ++state.depth;
    }
    state.stored = WriteBinaryStream(stored);
    const auto& view = ViewProperties(state.className, object == root_);
    if (!view.empty()) state.design = Without(stored, view);
    return state;
}

// To be called after an edit is complete. A picture already written by the caller saves writing
// the whole tree again.
void TDiagramHistory::Record(TStreamObject* picture) {
    if (!root_) return;
    current_ = false;
    TState next;
    next.reserve(state_.size() + 16);
    std::string page;
    Scan(next, page, picture);
    std::vector<TChange> before;
    std::vector<TChange> after;
    std::size_t digest = 0;
    for (const auto& [name, object] : next) {
        digest += object.Hash(name);
        auto old = state_.find(name);
        // Objects are matched by name only, so a renamed one shows up as one added and one
        // removed.
        if (old == state_.end()) {
            before.push_back({name, false, {}});
            after.push_back({name, true, object});
            continue;
        }
        const TObjectState& was = old->second;
        if (was.Design() != object.Design() || was.parent != object.parent ||
            was.previous != object.previous || was.className != object.className) {
            before.push_back({name, true, was});
            after.push_back({name, true, object});
        }
    }
    for (const auto& [name, object] : state_)
        if (!next.count(name)) {
            before.push_back({name, true, object});
            after.push_back({name, false, {}});
        }
    const std::string pageBefore = activePage_;
    // The new snapshot is taken over even if no step follows. A mere scroll thus becomes part of
    // the state that the next step starts from.
    state_.swap(next);
    activePage_ = page;
    digest_ = digest;
    QString caption;
    // Taken out before the early return, so a caption set for an edit that changed nothing cannot
    // end up on a later step.
    caption.swap(pendingCaption_);
    if (before.empty()) return;
    if (caption.isEmpty()) caption = Caption(before, after);
    stack_->push(
        new TDiagramStep(this, caption, std::move(before), std::move(after), pageBefore, page));
}

// Brings the live diagram to one side of a step. The order matters: deletions, then creations and
// property changes, then references, alignment, sibling order and the active page, and last the
// snapshot.
void TDiagramHistory::Apply(const std::vector<TChange>& to, const std::string& activePage) {
    if (!root_) return;
    // Objects are looked up by name at each use, because a pointer kept from before could belong
    // to one that has since been freed.
    auto find = [this](const std::string& name) -> TComponent* {
        if (name.empty()) return nullptr;
        const QString n = QString::fromStdString(name);
        if (root_->Name() == n) return root_;
        return root_->FindComponent(n);
    };
    // Those that go: the innermost first.
    std::vector<const TChange*> order;
    for (const TChange& change : to)
        order.push_back(&change);
    std::sort(order.begin(), order.end(), [this](const TChange* a, const TChange* b) {
        const auto depth = [this](const TChange* c) {
            if (c->existed) return c->state.depth;
            // A change that removes an object carries no state, so its depth comes from the last
            // snapshot.
            auto it = state_.find(c->name);
            return it == state_.end() ? 0 : it->second.depth;
        };
        const int da = depth(a), db = depth(b);
        if (da != db) return da < db;
        // Siblings go in index order, so that when B and C both come back after A, B is in place
        // before C is put behind it.
        return a->state.index < b->state.index;
    });
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (!(*it)->existed)
            if (TComponent* object = find((*it)->name); object && object != root_)
                TComponent::Free(object);
    // Those that come back, the outermost first, and those that change.
    TComponentStreamer::TObjectReader reader(root_, context_);
    std::vector<TComponent*> created;
    std::vector<TStreamObject> trees; // kept until the references are resolved
    // Each change adds at most one tree, so the vector never grows past this and the trees keep
    // their addresses until Finish.
    trees.reserve(to.size());
    for (const TChange* change : order) {
        if (!change->existed) continue;
        TComponent* object = find(change->name);
        if (!object) {
            // The sort by depth puts a returning parent before its children, so it can be found
            // here.
            TComponent* parent = find(change->state.parent);
            trees.push_back(ReadBinaryStream(change->state.stored));
            created.push_back(reader.Create(trees.back(), parent ? parent : root_));
            continue;
        }
        auto was = state_.find(change->name);
        // The stored properties are equal, so only the place differs, and the ordering pass below
        // takes care of that.
        if (was != state_.end() && was->second.stored == change->state.stored) continue;
        trees.push_back(ReadBinaryStream(change->state.stored));
        // Properties the object has now but the target does not mention. If the old state lists
        // Left, Top and Hint and the target only Left and Top, Hint is passed on, as the target
        // tree alone would not reveal it.
        std::vector<std::string> dropped;
        if (was != state_.end()) {
            const TStreamObject old = ReadBinaryStream(was->second.stored);
            for (const TStreamProperty& p : old.Properties)
                if (!trees.back().FindProperty(p.Name)) dropped.push_back(p.Name);
        }
        reader.Apply(object, trees.back(), dropped);
    }
    reader.Finish();
    // Controls made again take their aligned places, as after opening a file.
    for (TComponent* object : created)
        if (auto* control = dynamic_cast<TWinControl*>(object)) {
            // The parent is aligned first, because it may resize the control, whose own children
            // are then laid out in the final size.
            if (control->Parent()) control->Parent()->AlignControls();
            control->AlignControls();
        }
    // Each in its place among its siblings, after the one that came before it.
    for (const TChange* change : order)
        if (change->existed)
            if (TComponent* object = find(change->name); object && object != root_)
                PlaceAfter(object, find(change->state.previous));
    if (auto* pages = dynamic_cast<TPageControl*>(root_))
        if (auto* page = dynamic_cast<TTabSheet*>(find(activePage))) pages->SetActivePage(page);
    // What the diagram now holds is the state last seen.
    for (const TChange& change : to) {
        auto it = state_.find(change.name);
        if (it != state_.end()) {
            // The old hash has to be subtracted while the entry still exists; afterwards the value
            // could not be worked out.
            digest_ -= it->second.Hash(change.name);
            state_.erase(it);
        }
        if (!change.existed) continue;
        if (TComponent* object = find(change.name)) {
            // Read back from the live object instead of copied from the step, so that the next
            // Record compares with what the object really writes now. This has to follow the
            // placing, since it reads the siblings.
            TObjectState now = Describe(object);
            digest_ += now.Hash(change.name);
            state_.insert_or_assign(change.name, std::move(now));
        }
    }
    activePage_ = activePage;
    current_ = true;
    // Called last, when objects, snapshot and digest agree again.
    if (Applied) Applied();
}

QString TDiagramHistory::Caption(const std::vector<TChange>& before,
                                 const std::vector<TChange>& after) const {
    // Added and changed objects are described by their later state, removed ones by their earlier
    // state, the only one they have.
    std::vector<const TChange*> added, removed, changed;
    for (size_t i = 0; i < before.size(); ++i) {
        if (!before[i].existed)
            added.push_back(&after[i]);
        else if (!after[i].existed)
            removed.push_back(&before[i]);
        else
            changed.push_back(&after[i]);
    }
    // Lines are named only when nothing else changed.
    const auto subject = [](std::vector<const TChange*> list) {
        // The list is a copy, sorted so that the outermost object gives the name. A panel added
        // with two elements in it reads as the panel's name and 2 more.
        std::sort(list.begin(), list.end(), [](const TChange* a, const TChange* b) {
            return std::tie(a->state.depth, a->state.index) <
                   std::tie(b->state.depth, b->state.index);
        });
        std::vector<const TChange*> main;
        for (const TChange* c : list)
            if (!IsLine(c->state.className)) main.push_back(c);
        const auto& named = main.empty() ? list : main;
        const QString first = QString::fromStdString(named.front()->name);
        if (named.size() == 1) return first;
        return QString("%1 and %2 more").arg(first).arg(named.size() - 1);
    };
    // Deleting comes before adding, so a step that does both is named after what it removed.
    if (!removed.empty()) return "Delete " + subject(removed);
    if (!added.empty()) return "Add " + subject(added);
    // Only places changed: a move.
    static const std::vector<std::string> place{"Left", "Top", "PolyPoints"};
    // Holds only if every object passes, and the loop stops at the first that does not. Nothing
    // was added or removed at this point, so both sides have a state to read.
    bool moved = true;
    for (size_t i = 0; i < before.size() && moved; ++i) {
        TStreamObject a = ReadBinaryStream(before[i].state.stored);
        TStreamObject b = ReadBinaryStream(after[i].state.stored);
        // An element whose Left went from 40 to 56 is equal once the places are left out, so it
        // was moved. A new position among its siblings counts as a change instead.
        moved = Without(a, place) == Without(b, place) &&
                before[i].state.previous == after[i].state.previous;
    }
    return (moved ? "Move " : "Change ") + subject(changed);
}
