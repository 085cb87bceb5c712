/*
 * Pins down the timing rules of the virtual clock, then checks that the Qt clock ticks through a
 * real event loop. The virtual tests start timers, move time by hand with Advance and compare a
 * log of name@time entries, so they need no waiting and their results are exact. What matters in
 * them is the order of starting, stopping and advancing, since a timer's due time counts from the
 * moment it was started or given a new interval.
 */
#include "TQtClock.h"
#include "TVirtualClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct Timers {
    TVirtualClock clock;
    QStringList log;
    std::unique_ptr<ITimer> Make(const QString& name, uint32_t interval) {
        auto t = clock.CreateTimer();
        t->SetInterval(interval);
        // The handler keeps a pointer to this object, so a Timers must stay in place while its
        // timers can still fire; the name is copied.
        t->OnTimer = [this, name] { log << QString("%1@%2").arg(name).arg(clock.Now()); };
        return t;
    }
};

TEST(VirtualClock, FiresDueTimersInTimeOrder) {
    Timers t;
    auto a = t.Make("A", 300);
    auto b = t.Make("B", 200);
    a->SetEnabled(true);
    b->SetEnabled(true);
    t.clock.Advance(650);
    // A is due at 300 and 600, B at 200, 400 and 600. The next ticks would fall at 800 and 900,
    // yet the clock still ends at 650 and not at the last tick.
    EXPECT_EQ(t.log.join(" "), "B@200 A@300 B@400 A@600 B@600");
    EXPECT_EQ(t.clock.Now(), 650);
}

TEST(VirtualClock, EnableRules) {
    Timers t;
    auto a = t.Make("A", 100);
    a->SetEnabled(true);
    t.clock.Advance(60);
    a->SetEnabled(true); // already enabled: the count goes on
    t.clock.Advance(40);
    EXPECT_EQ(t.log.join(" "), "A@100");
    t.clock.Advance(50);
    a->SetEnabled(false); // discards the count
    a->SetEnabled(true);  // a full interval from now (150)
    // Restarted at 150, the timer is due at 250, so 249 is one step short; the old count would
    // have ticked at 200.
    t.clock.Advance(99);
    EXPECT_EQ(t.log.size(), 1);
    t.clock.Advance(1);
    EXPECT_EQ(t.log.join(" "), "A@100 A@250");
}

TEST(VirtualClock, NewIntervalCountsAfreshAndZeroNeverTicks) {
    Timers t;
    auto a = t.Make("A", 100);
    a->SetEnabled(true);
    t.clock.Advance(80);
    a->SetInterval(50); // from 80: due at 130
    t.clock.Advance(49);
    EXPECT_TRUE(t.log.isEmpty());
    t.clock.Advance(1);
    EXPECT_EQ(t.log.join(" "), "A@130");
    // A zero interval silences the timer even though it is still enabled.
    a->SetInterval(0);
    t.clock.Advance(10000);
    EXPECT_EQ(t.log.size(), 1);
}

TEST(VirtualClock, TimersStartedByATickFireInTheSameStep) {
    Timers t;
    auto a = t.Make("A", 100);
    auto b = t.Make("B", 30);
    // Replaces the logging handler from Make. Each handler stops its own timer, so both fire once.
    a->OnTimer = [&] {
        t.log << QString("A@%1").arg(t.clock.Now());
        a->SetEnabled(false);
        b->SetEnabled(true);
    };
    b->OnTimer = [&] {
        t.log << QString("B@%1").arg(t.clock.Now());
        b->SetEnabled(false);
    };
    a->SetEnabled(true);
    // B is started at 100 and due at 130, which is still inside this one Advance to 200.
    t.clock.Advance(200);
    EXPECT_EQ(t.log.join(" "), "A@100 B@130");
}

TEST(VirtualClock, TimersDueTogetherFireInTheOrderTheyWereStarted) {
    Timers t;
    auto a = t.Make("A", 100);
    auto b = t.Make("B", 50);
    auto c = t.Make("C", 100);
    c->SetEnabled(true);
    a->SetEnabled(true);
    t.clock.Advance(50);
    // B is started last but also falls due at 100, so three timers tie there. Start order decides,
    // not creation order: C comes before A.
    b->SetEnabled(true);
    t.clock.Advance(50);
    EXPECT_EQ(t.log.join(" "), "C@100 A@100 B@100");
}

TEST(VirtualClock, ScopeInstallsTheClock) {
    TVirtualClock clock;
    IClock* before = &Clock();
    {
        TClockScope scope(clock);
        EXPECT_EQ(&Clock(), &clock);
    }
    EXPECT_EQ(&Clock(), before);
}

TEST(QtClock, TimerTicksThroughTheEventLoop) {
    TQtClock clock;
    auto timer = clock.CreateTimer();
    int ticks = 0;
    timer->OnTimer = [&] {
        ++ticks;
        timer->SetEnabled(false);
    };
    timer->SetInterval(1);
    timer->SetEnabled(true);
    QElapsedTimer waited;
    waited.start();
    // The five-second limit turns a timer that never ticks into a failed check instead of an
    // endless loop.
    while (ticks == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer->Enabled());
}

} // namespace
