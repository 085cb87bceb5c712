/*
 * Checks how the set of diagram services in force is looked up, replaced and extended. A
 * TDiagramServicesScope installs a set for its lifetime, and the Service functions ask the newest
 * set still installed. When that set lacks a service they need, they throw EServiceMissing. The
 * set is shared by the whole process, so every test ends its scopes before it returns, and the
 * first two tests count on none being installed.
 */
#include "TDiagramServices.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Only NextComponentName is filled in, so the prefix in an answer tells which installed set gave
// it.
TDiagramServices Naming(const QString& prefix) {
    TDiagramServices services;
    services.NextComponentName = [prefix](const QString& base) { return prefix + base; };
    return services;
}

TEST(DiagramServices, AMissingRequiredServiceFailsLoudlyWithItsName) {
    struct TCase {
        const char* service;
        std::function<void()> ask;
    };
    for (const TCase& c :
         {TCase{"CurrentMultiPolyline", [] { ServiceCurrentMultiPolyline(); }},
          TCase{"NextComponentName", [] { ServiceNextComponentName("LogicLine"); }},
          TCase{"EditPriority", [] { ServiceEditPriority(nullptr, 0); }}}) {
        try {
            c.ask();
            ADD_FAILURE() << c.service << " answered without being installed";
        } catch (const EServiceMissing& e) {
            EXPECT_EQ(e.Message(),
                      QString("Diagram service missing: %1 (no window or runner installed its "
                              "services)")
                          .arg(c.service));
        }
    }
}

TEST(DiagramServices, WithoutAWindowTheModeIsDesignAndStatusTextsGoNowhere) {
    EXPECT_EQ(DiagramServices().LogicMode(), lmDesign);
    DiagramServices().SetStatusText(0, "lost");
    EXPECT_EQ(DiagramServices().StatusText(0), QString());
    EXPECT_FALSE(DiagramServices().PopupExec);
    EXPECT_FALSE(DiagramServices().OutputObserver);
}

TEST(DiagramServices, TheNewestScopeAnswersWhateverOrderScopesEndIn) {
    // The optionals let the older scope end before the newer one, which plain locals in one block
    // cannot do.
    std::optional<TDiagramServicesScope> first(Naming("first:"));
    EXPECT_EQ(ServiceNextComponentName("A"), "first:A");
    std::optional<TDiagramServicesScope> second(Naming("second:"));
    EXPECT_EQ(ServiceNextComponentName("A"), "second:A");
    // The first window closes before the second: the second keeps answering.
    first.reset();
    EXPECT_EQ(ServiceNextComponentName("A"), "second:A");
    second.reset();
    EXPECT_THROW(ServiceNextComponentName("A"), EServiceMissing);
}

TEST(DiagramServices, AChangedSetKeepsTheRestOfTheInstalledOne) {
    TDiagramServicesScope window(Naming("w:"));
    // The changed set starts from the one in force, so window must be installed first; otherwise
    // NextComponentName would have nothing to carry over.
    TDiagramServicesScope run(
        ChangedServices([](TDiagramServices& s) { s.LogicMode = [] { return lmRun; }; }));
    EXPECT_EQ(DiagramServices().LogicMode(), lmRun);
    EXPECT_EQ(ServiceNextComponentName("B"), "w:B");
}

} // namespace
