/*
 * Checks how a source orders, calls and drops its consumers. The fixture binds three lines to one
 * source; tests change priorities or sort, then read the order back from the source's list or from
 * the log left by firing. Binding itself writes to the shared log, so a test that examines firing
 * clears it first.
 */
#include "SignalTestNode.h"

#include <gtest/gtest.h>

namespace {

// One source with lines L1, L2, L3 registered in this order, all without priority.
struct ThreeLines {
    // Declared before the nodes because each of them keeps a reference to it.
    QStringList log;
    TTestNode source{"S", log};
    TTestNode l1{"L1", log}, l2{"L2", log}, l3{"L3", log};
    ThreeLines() {
        l1.Bind(&source);
        l2.Bind(&source);
        l3.Bind(&source);
    }
    // Gives the list as name=priority pairs in its present order, showing both the position and
    // the number each line ended up with.
    QString Order() const {
        QStringList names;
        for (int i = 0; i < source.OutputEvents().Count(); ++i) {
            const auto* node =
                dynamic_cast<const TTestNode*>(source.OutputEvents().Items(i).Consumer);
            names << QString("%1=%2").arg(node->Name()).arg(node->priority);
        }
        return names.join(" ");
    }
    // Stores the wish in the line, then has the source reorder. The source may renumber, so the
    // line's final priority can differ from the one passed in.
    void Change(TTestNode& line, int priority) {
        line.priority = priority;
        source.SetConsumerPriority(&line, priority);
    }
};

TEST(OutputEvents, OneSortReversesEqualPriorities) {
    ThreeLines t;
    // All three priorities are equal, so L1 L2 L3 becomes L3 L2 L1; a sort is not neutral even
    // when nothing differs.
    t.source.SortConsumers();
    EXPECT_EQ(t.Order(), "L3=-1 L2=-1 L1=-1");
}

TEST(OutputEvents, PriorityChanges) {
    struct Step {
        const char* line;
        int priority;
        const char* order;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Priorities are renumbered from 0: the requested 5 ends as 0. In the second case L1 takes 0
    // and pushes L3 to 1. Lines left at -1 stay behind the numbered ones, and equal ones swap
    // their order with each change, which is why L2 does not return to its old place.
    const Case cases[] = {
        {"L2 to 5 and back", {{"L2", 5, "L2=0 L3=-1 L1=-1"}, {"L2", -1, "L1=-1 L3=-1 L2=-1"}}},
        {"L3 then L1 at 0", {{"L3", 0, "L3=0 L2=-1 L1=-1"}, {"L1", 0, "L1=0 L3=1 L2=-1"}}},
    };
    for (const Case& c : cases) {
        ThreeLines t;
        for (const Step& s : c.steps) {
            TTestNode& line = QString(s.line) == "L1"   ? t.l1
                              : QString(s.line) == "L2" ? t.l2
                                                        : t.l3;
            t.Change(line, s.priority);
            EXPECT_EQ(t.Order(), s.order) << c.name << ": " << s.line << " to " << s.priority;
        }
    }
}

TEST(OutputEvents, FiringFollowsTheSortedOrder) {
    ThreeLines t;
    t.Change(t.l3, 0);
    t.log.clear();
    t.source.SetLogicState(true);
    EXPECT_EQ(t.log.join(" "), "L3<1 L3. L2<1 L2. L1<1 L1. S.");
}

TEST(OutputEvents, RemoveDeletesEveryItemOfTheConsumer) {
    QStringList log;
    TTestNode s("S", log), a("A", log);
    // A second input on the same node, so A is registered with S twice.
    TSignalInput second(a, 2);
    a.Bind(&s);
    second.SetSource(&s);
    // Removal goes by consumer, not by input, so one call clears both entries.
    s.RemoveConsumer(&a);
    EXPECT_EQ(s.ConsumerCount(), 0);
}

TEST(OutputEvents, IndexOutsideTheListIsAnError) {
    TOutputEvents events;
    EXPECT_THROW(events.Items(0), std::exception);
}

} // namespace
