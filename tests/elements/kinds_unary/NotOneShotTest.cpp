/*
 * Puts a NOT and a one-shot on a sheet with virtual time, feeds them from a switch, and checks
 * their state, their sent values and their drawn pixels. The one-shot tests read a trace of output
 * changes, because a pulse is already over when the toggling call returns. Each test builds its
 * own sheet, so no state passes between them.
 */
#include "UnaryKinds.h"

namespace {

TEST(LogicNot, NewNotIsFalseUntilALineCarryingFalseIsBound) {
    TUnarySheet s;
    auto* inverter = s.Add<TLogicNot>();
    EXPECT_FALSE(inverter->LogicState());
    EXPECT_EQ(inverter->BoundsRect(), QRect(100, 100, 10, 10));
    // Both pins sit at half the body height: 100 + 10 / 2 = 105, at the left edge x = 100 and the
    // right edge x = 110.
    EXPECT_EQ(inverter->InputPoint(), QPoint(100, 105));
    EXPECT_EQ(inverter->OutputPoint(), QPoint(110, 105));

    auto* input = s.Add<TLogicInput>(20, 100);
    s.Wire(input, inverter);
    EXPECT_TRUE(inverter->LogicState());
    input->Toggle();
    EXPECT_FALSE(inverter->LogicState());
    EXPECT_EQ(inverter->InputColor(), clRed); // the NOT does not record its input
}

TEST(LogicNot, PictureIsACircleInTheBodyColour) {
    TUnarySheet s;
    auto* inverter = s.Add<TLogicNot>();
    QImage picture = Picture(inverter);
    EXPECT_EQ(PixelAt(picture, 4, 0), clRed);
    EXPECT_EQ(PixelAt(picture, 4, 4), clWhite);
    // The new switch is off, so its line carries False, the NOT turns True and the outline goes
    // from red to lime.
    inverter->SetInputSource(0, s.From(s.Add<TLogicInput>(20, 100)));
    picture = Picture(inverter);
    EXPECT_EQ(PixelAt(picture, 4, 0), clLime);
}

// --- one-shot -----------------------------------------------------------------------------------

struct TPulseCase {
    const char* name;
    bool invert;
    QStringList onPulse;  // what the one-shot sends when the switch goes on
    QStringList offPulse; // and when it goes off
};

TEST(OneShot, OnePulsePerRisingEffectiveInput) {
    const TPulseCase cases[] = {
        {"plain", false, {"1", "0"}, {}},
        {"inverted input", true, {}, {"1", "0"}},
    };
    for (const TPulseCase& c : cases) {
        SCOPED_TRACE(c.name);
        TUnarySheet s;
        auto* input = s.Add<TLogicInput>(20, 100);
        auto* pulse = s.Add<TLogicOneShot>();
        pulse->SetInvert(c.invert);
        s.Wire(input, pulse);
        TLogicLine* out = s.From(pulse);
        out->SetName("Out");
        // Made after the wiring, so changes caused by binding or by SetInvert stay out of the
        // first comparison.
        TOutputTrace trace;

        input->Toggle();
        EXPECT_EQ(trace.Of(out), c.onPulse);
        // The clock is not advanced anywhere here, so the 1 and the 0 both come within the Toggle
        // call. For the inverted case the switch going on is a falling effective input, which
        // sends nothing.
        EXPECT_FALSE(pulse->LogicState());
        trace.Clear();

        input->Toggle();
        EXPECT_EQ(trace.Of(out), c.offPulse);
        EXPECT_FALSE(pulse->LogicState());
        trace.Clear();

        input->Toggle();
        EXPECT_EQ(trace.Of(out), c.onPulse) << "every rising edge pulses again";
    }
}

TEST(OneShot, ASteadyTrueInputPulsesAgainOnlyWhenItIsDeliveredAgain) {
    TUnarySheet s;
    auto* input = s.Add<TLogicInput>(20, 100);
    auto* pulse = s.Add<TLogicOneShot>();
    TLogicLine* in = s.Wire(input, pulse);
    TLogicLine* out = s.From(pulse);
    out->SetName("Out");
    input->Toggle();
    TOutputTrace trace;

    // Another consumer on the input line re-delivers its True to every consumer.
    auto* other = s.Add<TLogicNot>(200, 200);
    other->SetLogicInputSource(in);
    EXPECT_EQ(trace.Of(out), QStringList({"1", "0"}));
    EXPECT_EQ(pulse->InputColor(), clLime);
}

TEST(OneShot, PulseDrawsTheLeadsAndTheBody) {
    TUnarySheet s;
    auto* pulse = s.Add<TLogicOneShot>();
    EXPECT_EQ(pulse->Caption(), "1");
    EXPECT_EQ(pulse->BoundsRect(), QRect(100, 100, 30, 20));
    pulse->SetInvertOut(true);
    const QImage picture = Picture(pulse);
    EXPECT_EQ(PixelAt(picture, 5, 10), clRed);    // input lead: a line
    EXPECT_EQ(PixelAt(picture, 15, 0), clRed);    // body
    // The idle one-shot holds False, so its inverted output is True and the circle's edge is lime
    // around a white middle.
    EXPECT_EQ(PixelAt(picture, 25, 10), clWhite); // output: a circle, here its middle
    EXPECT_EQ(PixelAt(picture, 25, 5), clLime);
}

} // namespace
