#include "EComponentError.h"
#include "TClassRegistry.h"
#include "TComponent.h"
#include "TNameIndex.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Records every notification it hears, and drops a reference when it is told.
class TWatcher : public TComponent {
public:
    using TComponent::TComponent;
    std::vector<std::pair<QString, TOperation>> heard;
    TComponent* watched = nullptr;
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        heard.emplace_back(c->Name(), op);
        if (op == opRemove && c == watched) {
            // The departing component is still whole and still owned while we are told.
            EXPECT_TRUE(c->IsDestroying());
            EXPECT_NE(c->Owner(), nullptr);
            watched = nullptr;
        }
    }
};

using TRoot = std::unique_ptr<TComponent, TComponentDeleter>;

TEST(Component, NamesAreUniqueAmongTheOwnersComponents) {
    TRoot root(new TComponent);
    auto* a = new TComponent(root.get());
    a->SetName("LogicLine6");
    auto* b = new TComponent(root.get());
    b->SetName(""); // empty names never clash
    auto* c = new TComponent(root.get());
    c->SetName("");

    try {
        b->SetName("LogicLine6");
        FAIL() << "a clash must raise";
    } catch (const EComponentError& e) {
        EXPECT_STREQ(e.what(), "A component named LogicLine6 already exists");
    }
    EXPECT_THROW(b->SetName("logicline6"), EComponentError); // names compare without case
    EXPECT_EQ(b->Name(), "");
    try {
        b->SetName("Logic Line");
        FAIL() << "a name that is no identifier must raise";
    } catch (const EComponentError& e) {
        EXPECT_STREQ(e.what(), "'Logic Line' is not a valid component name");
    }
    // A file carries names as identifiers of at most 255 characters.
    for (const QString& bad : {QString("6Line"), QString("Line.6"), QString("L\u00ef"), QString(256, 'L')})
        EXPECT_THROW(b->SetName(bad), EComponentError) << bad.toStdString();
    b->SetName(QString(255, 'L'));
    b->SetName("_Line_6");
    EXPECT_EQ(b->Name(), "_Line_6");
    a->SetName("LogicLine6"); // renaming to its own name is fine
    EXPECT_EQ(root->FindComponent("LOGICLINE6"), a);

    // The same name under another owner is fine.
    TRoot other(new TComponent);
    auto* d = new TComponent(other.get());
    d->SetName("LogicLine6");
    EXPECT_EQ(d->Name(), "LogicLine6");
}

TEST(Component, OwnedComponentsKeepTheOrderTheyJoined) {
    TRoot root(new TComponent);
    QStringList names;
    for (const char* n : {"TabSheet1", "ScrollBox2", "LogicPanel3", "MultiPolyline4"}) {
        auto* c = new TComponent(root.get());
        c->SetName(n);
    }
    for (int i = 0; i < root->ComponentCount(); ++i) names << root->Components(i)->Name();
    EXPECT_EQ(names.join(","), "TabSheet1,ScrollBox2,LogicPanel3,MultiPolyline4");
    EXPECT_EQ(root->Components(2)->ComponentIndex(), 2);
}

TEST(Component, LinkedComponentsHearOfADepartureBeforeItIsGone) {
    TRoot root(new TComponent);
    auto* w1 = new TWatcher(root.get());
    w1->SetName("W1");
    auto* victim = new TComponent(root.get());
    victim->SetName("Victim");
    auto* w2 = new TWatcher(root.get());
    w2->SetName("W2");
    auto* bystander = new TWatcher(root.get());
    bystander->SetName("W3");
    TRoot elsewhere(new TComponent);
    auto* w4 = new TWatcher(elsewhere.get()); // references cross owners too
    for (TWatcher* w : {w1, w2, w4}) {
        w->watched = victim;
        w->FreeNotification(victim);
    }
    w1->FreeNotification(victim); // linking twice tells once

    TComponent::Free(victim);

    EXPECT_EQ(w1->watched, nullptr);
    EXPECT_EQ(w2->watched, nullptr);
    EXPECT_EQ(w4->watched, nullptr);
    EXPECT_EQ(w1->heard.size(), 1u);
    EXPECT_TRUE(bystander->heard.empty());
    EXPECT_EQ(root->ComponentCount(), 3);
    EXPECT_EQ(root->FindComponent("Victim"), nullptr);
}

TEST(Component, TheOwnerHearsOfJoinsAndDeparturesAndLookupsFollowRenames) {
    TRoot root(new TWatcher);
    auto* watcher = static_cast<TWatcher*>(root.get());
    auto* a = new TComponent(root.get());
    a->SetName("Pump1");
    a->SetName("Valve2");
    EXPECT_EQ(root->FindComponent("pump1"), nullptr);
    EXPECT_EQ(root->FindComponent("VALVE2"), a);
    a->Free();
    EXPECT_EQ(root->FindComponent("Valve2"), nullptr);
    ASSERT_EQ(watcher->heard.size(), 2u);
    EXPECT_EQ(watcher->heard[0].second, opInsert);
    EXPECT_EQ(watcher->heard[1], std::make_pair(QString("Valve2"), opRemove));
}

TEST(Component, ComponentsLinkedBothWaysGoAwayWholeInAnyOrder) {
    // Each watcher refers to the next; freeing the owner frees them last to first and every
    // one drops its reference to the one that went before it.
    auto* root = new TComponent;
    std::vector<TWatcher*> chain;
    for (int i = 0; i < 50; ++i) chain.push_back(new TWatcher(root));
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        chain[i]->watched = chain[i + 1];
        chain[i]->FreeNotification(chain[i + 1]);
        chain[i + 1]->FreeNotification(chain[0]);
    }
    chain[20]->Free();
    EXPECT_EQ(chain[19]->watched, nullptr);
    TComponent::Free(root); // clean under the address sanitizer
}

TEST(Component, AnOwnerFreesWhatItOwnsLastToFirst) {
    QStringList order;
    class TTracer : public TComponent {
    public:
        TTracer(TComponent* owner, QStringList* log) : TComponent(owner), log_(log) {}
        ~TTracer() override { *log_ << Name(); }
        QStringList* log_;
    };
    auto* root = new TComponent;
    for (const char* n : {"A", "B", "C"}) (new TTracer(root, &order))->SetName(n);
    TComponent::Free(root);
    EXPECT_EQ(order.join(","), "C,B,A");
}

TEST(Component, TheNameIndexFollowsManyJoinsRenamesAndDepartures) {
    // Names equal without regard to case share a key, in and beyond the first 65,536 characters.
    const std::pair<QString, QString> same[] = {
        {"LogicNot12", "lOGICnOT12"},
        {QString::fromUtf8("\xC3\x84rger"), QString::fromUtf8("\xC3\xA4RGER")},
        {QString::fromUtf8("\xCE\xA3\xCE\xB1"), QString::fromUtf8("\xCF\x82\xCE\x91")},
        {QString::fromUtf8("\xF0\x90\x90\x80x"), QString::fromUtf8("\xF0\x90\x90\xA8X")},
    };
    for (const auto& [a, b] : same) {
        ASSERT_EQ(a.compare(b, Qt::CaseInsensitive), 0);
        EXPECT_EQ(TNameIndex::Key(a), TNameIndex::Key(b)) << a.toStdString();
    }
    EXPECT_NE(TNameIndex::Key("Switch1"), TNameIndex::Key("Switch2"));

    // Thousands of components joining, renamed and leaving in a scattered order: every lookup
    // agrees with a plain list of who is there.
    TRoot owner(new TComponent);
    std::vector<TComponent*> live;
    for (int i = 0; i < 3000; ++i) {
        auto* c = new TComponent(owner.get());
        c->SetName(QString("Item%1").arg(i));
        live.push_back(c);
    }
    for (int i = 0; i < 3000; i += 3) {
        TComponent::Free(live[size_t(i)]);
        live[size_t(i)] = nullptr;
    }
    for (int i = 1; i < 3000; i += 3) live[size_t(i)]->SetName(QString("renamed%1").arg(i));
    for (int i = 0; i < 3000; ++i) {
        const QString plain = QString("ITEM%1").arg(i), renamed = QString("RENAMED%1").arg(i);
        TComponent* expectPlain = i % 3 == 2 ? live[size_t(i)] : nullptr;
        TComponent* expectRenamed = i % 3 == 1 ? live[size_t(i)] : nullptr;
        ASSERT_EQ(owner->FindComponent(plain), expectPlain) << i;
        ASSERT_EQ(owner->FindComponent(renamed), expectRenamed) << i;
    }
    EXPECT_EQ(owner->ComponentCount(), 2000);
    // A freed name can be taken again.
    auto* again = new TComponent(owner.get());
    again->SetName("Item0");
    EXPECT_EQ(owner->FindComponent("item0"), again);
}

TEST(ClassRegistry, RegistersOnceAndRefusesUnknownNames) {
    static const TClassInfo info("TRegistryProbe", &TComponent::StaticClass(),
                                 [](TComponent* owner) { return new TComponent(owner); });
    static const TClassInfo impostor("TRegistryProbe", &TComponent::StaticClass());
    RegisterClass(info);
    RegisterClass(impostor); // registering the name again changes nothing
    EXPECT_EQ(&FindClass("TRegistryProbe"), &info);
    EXPECT_EQ(GetClass("TNoSuchClass"), nullptr);
    try {
        FindClass("TNoSuchClass");
        FAIL();
    } catch (const EComponentError& e) {
        EXPECT_STREQ(e.what(), "Class TNoSuchClass not found");
    }
}

} // namespace
