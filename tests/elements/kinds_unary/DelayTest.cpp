/*
 * Checks the on-delay and off-delay element against a test clock that moves just when Advance is
 * called, so counts of seconds run without waiting. Most tests use TSwitchedDelay: toggling its
 * switch starts or cancels a count, advancing the clock lets it run out, and the delay's state and
 * timer are read afterwards. The rest cover defaults, caption and box size, menu items, deletion
 * during a count and the painted leads.
 */
#include "TestPrompter.h"
#include "UnaryKinds.h"

#include <optional>

namespace {

// A delay fed by a maintained switch that is off.
struct TSwitchedDelay : TUnarySheet {
    TLogicInput* input = Add<TLogicInput>(20, 100);
    TLogicDelay* delay = Add<TLogicDelay>();

    // Type and interval are set before wiring, because binding delivers the switch's False and an
    // off-delay starts counting on it at once.
    explicit TSwitchedDelay(TDelayType type, uint32_t interval = TLogicDelay::kDefaultInterval) {
        delay->SetDelayType(type);
        delay->SetInterval(interval);
        Wire(input, delay);
    }
};

// At time t: the switch feeding the delay is set, and/or the delay's state is checked.
struct TStep {
    // Milliseconds from the start of the timeline, in ascending order within a case, because the
    // clock is moved by the difference.
    int64_t t;
    // Empty leaves the switch as it is.
    std::optional<bool> input;
    std::optional<bool> expect;
};

// One scenario: the kind and interval of the delay, and the steps played on it.
struct TTimeline {
    const char* name;
    TDelayType type;
    uint32_t interval;
    std::vector<TStep> steps;
};

TEST(Delay, StateOverTime) {
    // In the cancelled on-delay the count of the first True is dropped at 2000; the new True at
    // 2500 needs its own 3000, so the state rises at 5500 and is still False at 5499. With
    // interval 0 a count does not complete: the on-delay stays False and the off-delay stays True
    // even after 100 seconds.
    const TTimeline cases[] = {
        {"on-delay",
         dtOn,
         3000,
         {{0, true, false}, {2999, {}, false}, {3000, {}, true}, {4000, false, false}}},
        {"on-delay cancelled at 2 s",
         dtOn,
         3000,
         {{0, true, false},
          {2000, false, false},
          {2500, true, false},
          {3000, {}, false},
          {5499, {}, false},
          {5500, {}, true}}},
        {"off-delay",
         dtOff,
         3000,
         {{0, true, true}, {1000, false, true}, {3999, {}, true}, {4000, {}, false}}},
        {"off-delay cancelled by a new True",
         dtOff,
         3000,
         {{0, true, true}, {1000, false, true}, {2000, true, true}, {10000, {}, true}}},
        {"on-delay of interval 0", dtOn, 0, {{0, true, false}, {100000, {}, false}}},
        {"off-delay of interval 0",
         dtOff,
         0,
         {{0, true, true}, {10, false, true}, {100000, {}, true}}},
    };
    for (const TTimeline& c : cases) {
        SCOPED_TRACE(c.name);
        TSwitchedDelay s(c.type, c.interval);
        TLogicInput* input = s.input;
        TLogicDelay* delay = s.delay;
        // Binding delivered False: an off-delay counts its first interval; let it run out.
        s.clock.Advance(100000);
        const int64_t start = s.clock.Now();
        for (const TStep& step : c.steps) {
            // Advance takes a distance, not a time. From step 2999 to step 3000 it moves the clock
            // by 1.
            s.clock.Advance(start + step.t - s.clock.Now());
            // Toggle flips the switch, so it is called just when the wanted value differs. The
            // state is checked after this, which is why an off-delay already reads True at t = 0.
            if (step.input && *step.input != input->LogicState()) input->Toggle();
            if (step.expect) {
                EXPECT_EQ(delay->LogicState(), *step.expect) << "at " << step.t;
            }
        }
    }
}

TEST(Delay, NewDelayIsAnOffDelayOfThreeSecondsAtTheSmallestSize) {
    TUnarySheet s;
    // Not wired to anything, so no False has been delivered and the timer is still off, unlike in
    // TSwitchedDelay.
    TLogicDelay delay;
    EXPECT_EQ(delay.DelayType(), dtOff);
    EXPECT_EQ(delay.Interval(), 3000u);
    EXPECT_EQ(delay.Caption(), "TOF 3.0");
    EXPECT_EQ(delay.BoundsRect(), QRect(50, 50, 50, 20));
    EXPECT_FALSE(delay.TimerEnabled());
    EXPECT_FALSE(delay.LogicState());
}

TEST(Delay, TypeAndIntervalRewriteTheCaptionAndRefitTheBox) {
    TUnarySheet s;
    auto* delay = s.Add<TLogicDelay>();
    TLogicLine* line = s.From(delay);
    delay->SetDelayType(dtOn);
    EXPECT_EQ(delay->Caption(), "TON 3.0");
    delay->SetInterval(1234500);
    EXPECT_EQ(delay->Caption(), "TON 1234.5");
    const QFontMetrics metrics(delay->font());
    EXPECT_EQ(delay->Width() % 5, 0);
    // The box is the caption plus 26 pixels, at least 50, brought to a multiple of 5. Rounding to
    // the nearest such multiple shifts a whole number by 2 at most, hence the tolerance.
    EXPECT_NEAR(delay->Width(), std::max(50, metrics.horizontalAdvance("TON 1234.5") + 26), 2);
    EXPECT_EQ(line->Point(0)->Pos(), delay->OutputPoint());
}

TEST(Delay, ToggleTypeOnARunningOffDelayKeepsCountingAndEndsByTheOnDelayRule) {
    TSwitchedDelay s(dtOff);
    TLogicInput* input = s.input;
    TLogicDelay* delay = s.delay;
    // Lets the 3 s count started by the wiring run out, so the timer checked below belongs to the
    // falling edge.
    s.clock.Advance(5000);
    input->Toggle();
    input->Toggle(); // falls: the off-delay counts 3 s, True meanwhile
    ASSERT_TRUE(delay->TimerEnabled());
    s.clock.Advance(1000);

    RunMenuItem(delay, "Toggle TOFF-TON Delay");
    EXPECT_EQ(delay->DelayType(), dtOn);
    EXPECT_EQ(delay->Caption(), "TON 3.0");
    EXPECT_TRUE(delay->TimerEnabled());
    EXPECT_TRUE(delay->LogicState()); // the output is not recomputed

    // 1000 before the toggle and 2000 after it complete the original 3000: changing the type did
    // not restart the count.
    s.clock.Advance(2000);
    EXPECT_FALSE(delay->TimerEnabled());
    EXPECT_TRUE(delay->LogicState()); // an off-delay would have dropped it
}

TEST(Delay, NewIntervalOnARunningCountStartsAfresh) {
    TSwitchedDelay s(dtOn);
    TLogicInput* input = s.input;
    TLogicDelay* delay = s.delay;
    input->Toggle();
    s.clock.Advance(2000);
    // 2000 have already passed, so a count that went on would be due at once. The state rises a
    // full 2000 after this call instead.
    delay->SetInterval(2000);
    s.clock.Advance(1999);
    EXPECT_FALSE(delay->LogicState());
    s.clock.Advance(1);
    EXPECT_TRUE(delay->LogicState());
}

TEST(Delay, RunModeDoesNotStopACount) {
    TSwitchedDelay s(dtOn);
    TLogicInput* input = s.input;
    TLogicDelay* delay = s.delay;
    input->Toggle();
    // The mode changes in the middle of the count, which must still end 3000 after the toggle.
    delay->SetLogicMode(lmRun);
    s.clock.Advance(3000);
    EXPECT_TRUE(delay->LogicState());
}

TEST(Delay, InvertedInputAndOutput) {
    TSwitchedDelay s(dtOn);
    TLogicDelay* delay = s.delay;
    RunMenuItem(delay, "Invert Input"); // the False input now counts
    EXPECT_TRUE(delay->Invert());
    EXPECT_EQ(delay->InputColor(), clLime);
    s.clock.Advance(3000);
    EXPECT_TRUE(delay->LogicState());
    RunMenuItem(delay, "Invert Output");
    EXPECT_FALSE(delay->Output());
}

TEST(Delay, ADeletedDelayGetsNoMoreTicks) {
    TSwitchedDelay s(dtOn);
    TLogicInput* input = s.input;
    TLogicDelay* delay = s.delay;
    input->Toggle();
    ASSERT_TRUE(delay->TimerEnabled());
    // Deleting while the timer runs is the point here. The local pointer must not be used after
    // this call.
    RunMenuItem(delay, "Delete LogicElement");
    s.clock.Advance(10000); // the sanitizer build would catch a tick into the freed element
    EXPECT_EQ(s.sheet.root->FindComponent("E2"), nullptr);
}

TEST(Delay, ChangeHintStartsFromTheCaption) {
    TUnarySheet s;
    auto* delay = s.Add<TLogicDelay>();
    TestPrompter().ExpectInput("Pump start delay");
    RunMenuItem(delay, "Change Hint");
    EXPECT_EQ(TestPrompter().LastQuestion().text, "TOF 3.0");
    EXPECT_EQ(delay->Hint(), "Pump start delay");
}

TEST(Delay, PictureShowsTheInvertedLeadsAsCircles) {
    TUnarySheet s;
    auto* delay = s.Add<TLogicDelay>();
    delay->SetDelayType(dtOn); // fitted to its caption
    // The width depends on the font, so the output lead is located from the right edge.
    const int right = delay->Width() - 5;
    QImage picture = Picture(delay);
    EXPECT_EQ(PixelAt(picture, 5, 10), clRed);
    EXPECT_EQ(PixelAt(picture, 25, 0), clRed);
    EXPECT_EQ(PixelAt(picture, right, 10), clRed);
    delay->SetInvert(true);
    delay->SetInvertOut(true);
    picture = Picture(delay);
    // An inverted lead is a circle around y = 10: its middle is white and its top, at y = 5, has
    // the lead's colour, lime because the input is an inverted False.
    EXPECT_EQ(PixelAt(picture, 5, 10), clWhite);
    EXPECT_EQ(PixelAt(picture, 5, 5), clLime);
    EXPECT_EQ(PixelAt(picture, right, 10), clWhite);
}

} // namespace
