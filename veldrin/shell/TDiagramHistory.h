#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QUndoStack;
class TComponent;
class TDiagramStep;
class TStreamObject;

// The diagram's undo history. Every design edit, whichever command, click, drag, value editor or
// inspector made it, ends in a look at the diagram (the window's check after each click, key and
// drop): what differs from the state last seen becomes one step. A step keeps, for the objects
// that differ only, their stored properties (as the diagram file holds them), the object they
// are nested in and the one before them; undo and redo put those objects back through the file
// reader and the property setters, and put them back in their place among their siblings. So a
// step costs what it touched, never a reload of the diagram.
//
// What only the view or a run changes (the window's size, scroll positions, the chosen tab, the
// switches' states operated in Run mode) is kept but never makes a step.
class TDiagramHistory : public QObject {
    Q_OBJECT
public:
    // context answers dotted references such as LogicForm.PopupMenu1.
    TDiagramHistory(TComponent* context, QObject* parent = nullptr);
    ~TDiagramHistory() override;

    QUndoStack* Stack() const { return stack_; }
    // Forgets every step: root holds a diagram just opened or made.
    void Reset(TComponent* root);
    TComponent* Root() const { return root_; }
    // Looks at the diagram: a difference from the state last seen is pushed as one step. A
    // picture of the diagram just written (TComponentStreamer::WriteTree of the root) may be
    // given, to be looked at instead; it is left as it was.
    void Record(TStreamObject* picture = nullptr);
    // Whether the diagram is known as it stands without a look: true from an undo or redo until
    // the next look, or until this is asked.
    bool TakeCurrent() { return std::exchange(current_, false); }
    // The caption of the next step recorded, instead of one made from what changed; dropped when
    // the next look finds nothing changed.
    void NameNextStep(const QString& caption) { pendingCaption_ = caption; }
    // Changes to the design (not to the view) give another digest.
    std::size_t Digest() const { return digest_; }
    // The number of objects last seen, root included.
    std::size_t ObjectCount() const { return state_.size(); }
    // Runs after a step was undone or redone.
    std::function<void()> Applied;

    // What is kept of one object.
    struct TObjectState {
        std::string className;
        std::string parent;   // the object it is nested in
        std::string previous; // the one before it among the parent's children; empty when first
        int depth = 0;
        int index = 0;
        std::string stored; // its stored properties, in the binary stream form
        std::string design; // the same without what only the view or a run changes, when
                            // that differs (empty: the same as stored)
        const std::string& Design() const { return design.empty() ? stored : design; }
        std::size_t Hash(const std::string& name) const;
    };

private:
    friend class TDiagramStep;
    using TState = std::unordered_map<std::string, TObjectState>;
    struct TChange {
        std::string name;
        bool existed = false;
        TObjectState state;
    };

    void Scan(TState& into, std::string& activePage, TStreamObject* picture = nullptr) const;
    // Puts each object of the step into the state it holds in to (freed when it did not
    // exist), then shows the page that was active.
    void Apply(const std::vector<TChange>& to, const std::string& activePage);
    TObjectState Describe(TComponent* object) const;
    QString Caption(const std::vector<TChange>& before, const std::vector<TChange>& after) const;

    QUndoStack* stack_;
    TComponent* root_ = nullptr;
    TComponent* context_;
    TState state_;
    std::string activePage_;
    std::size_t digest_ = 0;
    bool current_ = false; // state_ is the diagram as it stands
    QString pendingCaption_;
};
