#include "SignalTestNode.h"
#include "TDiagramServices.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct Net {
    QStringList log;
    std::vector<std::unique_ptr<TTestNode>> nodes;
    TTestNode* Add(const QString& name, TTestNode::TKind kind = TTestNode::kPass,
                   int limit = kInputDepthLimit) {
        nodes.push_back(std::make_unique<TTestNode>(name, log, kind, limit));
        return nodes.back().get();
    }
    // Lines carry a signal without a guard of their own.
    TTestNode* Line(const QString& name) { return Add(name, TTestNode::kPass, 0); }
};

TEST(Propagation, ChangeWithoutConsumersOnlySettlesTheNode) {
    Net n;
    TTestNode* a = n.Add("A");
    a->SetLogicState(true);
    EXPECT_TRUE(a->LogicState());
    EXPECT_TRUE(a->Output());
    EXPECT_EQ(n.log.join(" "), "A.");
}

TEST(Propagation, RepeatedStateWithoutForceDoesNothing) {
    Net n;
    TTestNode* a = n.Add("A");
    TTestNode* b = n.Add("B");
    b->Bind(a);
    a->SetLogicState(true);
    n.log.clear();
    a->SetLogicState(true);
    EXPECT_TRUE(n.log.isEmpty());

    // An inversion re-sends the new output to every consumer, though the state is unchanged.
    a->SetInvertOut(true);
    EXPECT_FALSE(a->Output());
    EXPECT_FALSE(b->LogicState());
    EXPECT_EQ(n.log.join(" "), "B<0 B. A.");
    EXPECT_FALSE(a->ForceUpdate());
}

TEST(Propagation, ForcingNeverTravelsPastOneNode) {
    Net n;
    TTestNode* a = n.Add("A");
    TTestNode* b = n.Add("B");
    TTestNode* c = n.Add("C");
    b->Bind(a);
    c->Bind(b);
    n.log.clear();
    a->SetForceUpdate(true);
    a->SetLogicState(false);
    EXPECT_EQ(n.log.join(" "), "B<0 A.");
}

TEST(Propagation, DepthFirstInRegistrationOrder) {
    // S feeds A and B; A feeds C and D. A's whole chain runs before B is called, and every node
    // settles (its colours) only after its own consumers ran.
    Net n;
    TTestNode* s = n.Add("S");
    TTestNode* a = n.Add("A");
    TTestNode* b = n.Add("B");
    TTestNode* c = n.Add("C");
    TTestNode* d = n.Add("D");
    a->Bind(s);
    b->Bind(s);
    c->Bind(a);
    d->Bind(a);
    n.log.clear();
    s->SetLogicState(true);
    EXPECT_EQ(n.log.join(" "), "A<1 C<1 C. D<1 D. A. B<1 B. S.");
}

TEST(Propagation, LaterConsumersReceiveTheOutputAsLeftByEarlierChains) {
    // S feeds A, then B. A's chain feeds back into S through a NOT and a line, flipping S while
    // S still walks its consumers: B must receive S's output as it is when B's turn comes.
    Net n;
    TTestNode* s = n.Add("S");
    TTestNode* a = n.Line("A");
    TTestNode* b = n.Line("B");
    TTestNode* inv = n.Add("N", TTestNode::kNot);
    a->Bind(s);
    b->Bind(s);
    inv->Bind(a);
    s->input.SetSource(inv);
    const int before = b->evaluations;
    n.log.clear();
    s->SetLogicState(!s->LogicState());
    EXPECT_GT(b->evaluations, before);
    EXPECT_EQ(b->LogicState(), s->Output());
}

TEST(Propagation, AFailingConsumerIsSkipped) {
    Net n;
    TTestNode* s = n.Add("S");
    TTestNode* a = n.Add("A");
    TTestNode* b = n.Add("B");
    a->Bind(s);
    b->Bind(s);
    a->throwOnInput = true;
    n.log.clear();
    s->SetLogicState(true);
    EXPECT_EQ(n.log.join(" "), "A<1 B<1 B. S.");
    EXPECT_TRUE(b->LogicState());
    EXPECT_EQ(a->input.Depth(), 0);
}

TEST(Propagation, SelfFeedingNotIsCutAtTheHundredthNestedEntry) {
    Net n;
    TTestNode* inv = n.Add("N", TTestNode::kNot);
    TTestNode* line = n.Line("L");
    line->Bind(inv);
    inv->evaluations = 0;
    inv->Bind(line);

    EXPECT_EQ(inv->evaluations, 99);
    EXPECT_EQ(inv->input.InputColor(), clYellow);
    EXPECT_EQ(inv->input.Depth(), 0);
    // The values left by the 99th entry: the NOT's state equals the value on its own input.
    EXPECT_TRUE(inv->LogicState());
    EXPECT_TRUE(line->Output());
    EXPECT_GE(inv->repaints, 1);

    // The guard is reset: the next delivery enters normally.
    inv->evaluations = 0;
    line->SetLogicState(false);
    EXPECT_EQ(inv->evaluations, 1);
    EXPECT_EQ(inv->input.Depth(), 0);
}

TEST(Propagation, TwoNotsInARingSettle) {
    Net n;
    TTestNode* n1 = n.Add("N1", TTestNode::kNot);
    TTestNode* l1 = n.Line("L1");
    TTestNode* n2 = n.Add("N2", TTestNode::kNot);
    TTestNode* l2 = n.Line("L2");
    l1->Bind(n1);
    n2->Bind(l1);
    l2->Bind(n2);
    n1->Bind(l2);
    EXPECT_EQ(n2->LogicState(), !n1->Output());
    EXPECT_EQ(n1->LogicState(), !n2->Output());
    EXPECT_NE(n1->input.InputColor(), clYellow);
    EXPECT_NE(n2->input.InputColor(), clYellow);
}

TEST(Propagation, UnbindingDeliversFalse) {
    Net n;
    TTestNode* s = n.Add("S");
    TTestNode* a = n.Add("A");
    a->Bind(s);
    s->SetLogicState(true);
    ASSERT_TRUE(a->LogicState());
    a->Bind(nullptr);
    EXPECT_FALSE(a->LogicState());
    EXPECT_EQ(s->ConsumerCount(), 0);
}

TEST(Propagation, AddingASecondConsumerResendsToTheFirst) {
    Net n;
    TTestNode* s = n.Add("S");
    TTestNode* a = n.Add("A");
    TTestNode* b = n.Add("B");
    a->Bind(s);
    n.log.clear();
    b->Bind(s);
    EXPECT_EQ(n.log.join(" "), "A<0 B<0 S.");
}

TEST(Propagation, RemovingOneInputKeepsTheOtherInputOfTheSameConsumer) {
    Net n;
    TTestNode* s = n.Add("S");
    TTestNode* g = n.Add("G");
    TSignalInput second(*g, 2);
    g->Bind(s);
    second.SetSource(s);
    ASSERT_EQ(s->ConsumerCount(), 2);
    g->Bind(nullptr);
    ASSERT_EQ(s->ConsumerCount(), 1);
    EXPECT_EQ(s->OutputEvents().Items(0).StateHandler, &second);
    second.SetSource(nullptr);
}

TEST(Propagation, InvertReDeliversTheRawValueWithForce) {
    Net n;
    TTestNode* s = n.Add("S");
    TTestNode* a = n.Add("A");
    a->Bind(s);
    s->SetLogicState(true);
    a->input.Record(true);
    n.log.clear();
    a->input.SetInvert(true);
    EXPECT_EQ(n.log.join(" "), "A<1 A.");
    EXPECT_FALSE(a->input.Effective());
    EXPECT_EQ(a->input.InputColor(), clRed);
}

TEST(Propagation, ObserverSeesOutputChangesInOrder) {
    Net n;
    TTestNode* s = n.Add("S");
    TTestNode* a = n.Add("A");
    TTestNode* b = n.Add("B", TTestNode::kNot);
    a->Bind(s);
    b->Bind(a);
    QStringList seen;
    {
        TDiagramServices services;
        services.OutputObserver = [&](TSignalNode& node) {
            seen << QString("%1=%2")
                        .arg(static_cast<TTestNode&>(node).Name())
                        .arg(int(node.Output()));
        };
        TDiagramServicesScope scope(std::move(services));
        s->SetLogicState(true);
    }
    EXPECT_EQ(seen.join(" "), "S=1 A=1 B=0");
}

// A node whose look may be told to wait; its output colour step logs "B!".
class TLookNode : public TTestNode {
public:
    TLookNode(const QString& name, QStringList& log) : TTestNode(name, log), log_(log) {}
    using TSignalNode::SetLookWaits;

protected:
    void OutputChanged() override { log_ << Name() + "!"; }

private:
    QStringList& log_;
};

TEST(Propagation, AWaitingLookIsLeftOutOfTheWalkAndShownOnceWhenSettled) {
    struct TCase {
        bool waits;
        const char* walk;   // S set to True
        const char* settle; // then B's look settled, twice
        const char* forced; // B's input inverted: the same state again, with force
        const char* forcedSettle;
    };
    for (const TCase& c : {
             TCase{false, "S! B<1 B! C<1 C! C. B. S.", "", "B<1 C<1 B.", ""},
             TCase{true, "S! B<1 C<1 C! C. S.", "B! B.", "B<1 C<1", "B."},
         }) {
        QStringList log;
        TLookNode s("S", log), b("B", log), c2("C", log);
        b.Bind(&s);
        c2.Bind(&b);
        b.SetLookWaits(c.waits);
        log.clear();
        s.SetLogicState(true);
        EXPECT_EQ(log.join(" "), c.walk) << c.waits;
        EXPECT_TRUE(b.Output()); // the state itself never waits
        EXPECT_TRUE(c2.LogicState());
        log.clear();
        b.SettleLook();
        b.SettleLook();
        EXPECT_EQ(log.join(" "), c.settle) << c.waits;
        b.input.Record(true); // the value it received, so the inversion re-sends True
        log.clear();
        b.input.SetInvert(true);
        EXPECT_EQ(log.join(" "), c.forced) << c.waits;
        log.clear();
        b.SettleLook();
        EXPECT_EQ(log.join(" "), c.forcedSettle) << c.waits;
    }
}

TEST(Propagation, ChainOfAHundredThousandDoesNotOverflowTheStack) {
    constexpr int kLength = 100000;
    Net n;
    TTestNode* first = n.Add("S");
    TTestNode* prev = first;
    for (int i = 0; i < kLength; ++i) {
        TTestNode* next = n.Add(QString(), i % 2 ? TTestNode::kNot : TTestNode::kPass);
        next->Bind(prev);
        prev = next;
    }
    n.log.clear();
    first->SetLogicState(true);
    // Half of the nodes invert: kLength / 2 inversions of True.
    EXPECT_EQ(prev->LogicState(), (kLength / 2) % 2 == 0);
    EXPECT_EQ(n.log.size(), 2 * kLength + 1);
}

} // namespace
