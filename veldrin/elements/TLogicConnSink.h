#pragma once

#include "TLogicConnector.h"

#include <utility>
#include <vector>

class TLogicConnSource;

// The receiving connector: bound to one sending connector, chosen from every sending connector
// of the diagram, and feeding any number of lines of its own sheet. Its Priority is its rank
// among the receivers of that sending connector.
class TLogicConnSink : public TLogicConnector {
    Q_OBJECT
    V_DECLARE_CLASS(TLogicConnSink)
public:
    // Popup items, by position.
    enum TMenuItem {
        piChangeDescription,
        piChangeHint,
        piShowConnectedSource,
        piConnectSource,
        piInvertOutput,
        piAddOutputLogicLine,
        piSetOutputPriority,
        piDisconnectSource,
        piDeleteLogicElement,
    };

    explicit TLogicConnSink(TComponent* owner = nullptr);

    // The priority writer: stores the value and shows it in the priority item's caption. The
    // sending connector re-orders its receivers only through ChangePriority or its Loaded.
    int Priority() const override { return priority_; }
    void SetPriority(int priority) override;
    // Stores the priority and has the bound sending connector re-order its receivers by it.
    void ChangePriority(int priority);

    // The entries "Caption - Name" of every sending connector of the diagram, sorted ignoring
    // case; each with its connector.
    std::vector<std::pair<QString, TLogicConnSource*>> SourceEntries() const;

    void ConnectSourceClick();
    void ShowConnectedSourceClick();
    void SetOutputPriorityClick();
    void DisconnectSourceClick();
    void DeleteReceiverClick();

    // Only a line's start is taken: the line is fed by this connector.
    bool LineDragOver(const TLogicLineDragObject& source, int x, int y) override;
    void LineDragDrop(const TLogicLineDragObject& source, int x, int y) override;

protected:
    void Paint(QPainter& canvas) override;

private:
    void Unbind();
    int priority_ = kNoPriority;
};
