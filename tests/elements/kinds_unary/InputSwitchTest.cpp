/*
 * Checks the input switch in its two kinds, maintained and one-shot, from mouse event to output
 * line. In Run mode a press toggles a maintained switch or sends a pulse from a one-shot one; in
 * Design mode a press starts a drag and a double click toggles. TOutputTrace records the values
 * sent from its construction on, so it is created after wiring and setup to keep their traffic
 * out. The remaining tests cover captions and box size, menu items, painted pixels and dropped
 * lines.
 */
#include "TestPrompter.h"
#include "UnaryKinds.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// A left click in the middle of the box, as the user makes it.
void Click(TLogicInput* input) {
    // The box is 20 pixels high and at least 40 wide, so this point lies inside it for short and
    // long captions alike.
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(10, 10));
}

TEST(InputSwitch, NewSwitchIsAFalseMaintainedSwitchCaptionedInput) {
    TUnarySheet s;
    TLogicInput input;
    EXPECT_EQ(input.Caption(), "Input");
    EXPECT_FALSE(input.OneShot());
    EXPECT_FALSE(input.LogicState());
    EXPECT_EQ(input.LogicMode(), lmDesign);
    EXPECT_EQ(input.BoundsRect(), QRect(50, 50, 40, 20));
    // The face has its own soft shade, while the output lead uses the plain red.
    EXPECT_EQ(input.FaceColor(), TLogicUnaryOp::kSoftRed);
    EXPECT_EQ(input.OutputColor(), clRed);
}

TEST(InputSwitch, RunModeClicksFlipAMaintainedSwitchAndItsColours) {
    TUnarySheet s;
    auto* input = s.Add<TLogicInput>();
    TLogicLine* line = s.From(input);
    // Needed for the clicks below to toggle, since a Design mode press starts a drag instead.
    input->SetLogicMode(lmRun);

    Click(input);
    EXPECT_TRUE(input->LogicState());
    EXPECT_TRUE(line->Output());
    // Pressed reflects the mouse button and not the state: the click has ended, so it is False
    // although the switch is now True.
    EXPECT_FALSE(input->Pressed());
    EXPECT_EQ(input->FaceColor(), TLogicUnaryOp::kSoftGreen);
    EXPECT_EQ(input->BodyColor(), clLime);
    EXPECT_EQ(input->DarkColor(), clGreen);

    Click(input);
    EXPECT_FALSE(input->LogicState());
    EXPECT_FALSE(line->Output());
    EXPECT_EQ(input->FaceColor(), TLogicUnaryOp::kSoftRed);
    EXPECT_EQ(input->BodyColor(), clRed);
    EXPECT_EQ(input->DarkColor(), clMaroon);
}

TEST(InputSwitch, PushbuttonIntoANotEndsTrue) {
    TUnarySheet s;
    auto* button = s.Add<TLogicInput>();
    // Turns the switch into a pushbutton before it is wired, so the change of kind is over when
    // the trace starts.
    button->SetOneShot(true);
    auto* inverter = s.Add<TLogicNot>(200, 100);
    TLogicLine* line = s.Wire(button, inverter);
    line->SetName("Wire");
    ASSERT_TRUE(inverter->LogicState()); // a line carrying False
    button->SetLogicMode(lmRun);
    TOutputTrace trace;

    // Press and release are sent separately so that the trace can be read between them. The whole
    // pulse, 1 then 0 on the line, belongs to the press, and the inverter mirrors it with 0 then
    // 1.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    // The pulse has come and gone before the button is released; it still looks pressed.
    EXPECT_EQ(trace.Of(line), QStringList({"1", "0"}));
    EXPECT_EQ(trace.Of(inverter), QStringList({"0", "1"}));
    EXPECT_FALSE(button->LogicState());
    EXPECT_TRUE(button->Pressed());

    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(button->Pressed());
    EXPECT_TRUE(inverter->LogicState());
}

TEST(InputSwitch, DesignModeClickOnlyStartsADragAndADoubleClickToggles) {
    TUnarySheet s;
    auto* input = s.Add<TLogicInput>();
    QTest::mousePress(input, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(input->DragFrame());
    EXPECT_FALSE(input->Pressed());
    // Released where it was pressed, so the drag ends without moving the box and without toggling.
    QTest::mouseRelease(input, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(input->LogicState());
    EXPECT_EQ(input->BoundsRect(), QRect(100, 100, 40, 20));

    // The presses within a double click start drags in this mode, so the double click itself is
    // the one thing that toggles and the switch ends True.
    QTest::mouseDClick(input, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(input->LogicState());
    EXPECT_FALSE(input->Pressed());
}

TEST(InputSwitch, RunModeDoubleClickTogglesOnThePressAndOnTheDoubleClick) {
    TUnarySheet s;
    auto* input = s.Add<TLogicInput>();
    input->SetLogicMode(lmRun);
    TOutputTrace trace;
    // The toolkit's sequence: press, release, then the double click, which is also a press.
    QTest::mousePress(input, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(input, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(10, 10),
                            input->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(input, &doubleClick);
    // The first press sends 1 and the release sends nothing. The double-click event is handled
    // both as a press and as a double click and so sends 0 and then 1, leaving the switch True.
    EXPECT_EQ(trace.Of(input), QStringList({"1", "0", "1"}));
}

// One change between maintained and one-shot, with the caption and output expected from it.
struct TKindChange {
    const char* caption;
    bool state;         // before the change
    bool toOneShot;     // the new kind
    const char* after;  // caption after the change
    QStringList output; // what the switch sends
};

TEST(InputSwitch, OneShotWriterSwapsOnlyTheDefaultCaptionsAndReleasesATrueSwitch) {
    // The default captions "Input" and "PB" are exchanged, while others such as "Pump 1" stay. A
    // switch that was True sends a single 0 as it is released; one that was False sends nothing.
    const TKindChange cases[] = {
        {"Input", true, true, "PB", {"0"}},      {"Input", false, true, "PB", {}},
        {"Pump 1", true, true, "Pump 1", {"0"}}, {"PB", false, false, "Input", {}},
        {"Start", false, false, "Start", {}},
    };
    for (const TKindChange& c : cases) {
        SCOPED_TRACE(c.caption);
        TUnarySheet s;
        auto* input = s.Add<TLogicInput>();
        // Starts from the opposite kind. This comes before caption and state, because changing the
        // kind may replace a default caption and releases a True switch.
        input->SetOneShot(!c.toOneShot);
        input->SetCaption(c.caption);
        input->SetLogicState(c.state);
        TLogicLine* line = s.From(input);
        line->SetName("Wire");
        // Created after the line is bound, so the value delivered by the binding is not counted as
        // output of the change.
        TOutputTrace trace;

        input->SetOneShot(c.toOneShot);

        EXPECT_EQ(input->OneShot(), c.toOneShot);
        EXPECT_EQ(input->Caption(), c.after);
        EXPECT_EQ(trace.Of(line), c.output);
        EXPECT_EQ(input->BoundsRect(), QRect(100, 100, 40, 20)); // the size stays
    }
}

TEST(InputSwitch, ToggleKindFromTheMenu) {
    TUnarySheet s;
    auto* input = s.Add<TLogicInput>();
    RunMenuItem(input, "Toggle Maintained/OneShot");
    EXPECT_TRUE(input->OneShot());
    EXPECT_EQ(input->Caption(), "PB");
    // The item must work in Run mode as well, and it must bring back the first caption.
    input->SetLogicMode(lmRun); // the kind changes in either mode
    RunMenuItem(input, "Toggle Maintained/OneShot");
    EXPECT_FALSE(input->OneShot());
    EXPECT_EQ(input->Caption(), "Input");
}

TEST(InputSwitch, InvertOutputOnAFalseSwitchSendsTrueWhileTheFaceStaysSoftRed) {
    TUnarySheet s;
    auto* input = s.Add<TLogicInput>();
    TLogicLine* line = s.From(input);
    // Inversion acts behind the state: the switch is still False, so the face stays soft red,
    // while the line and the output lead show True.
    RunMenuItem(input, "Invert Output");
    EXPECT_TRUE(input->InvertOut());
    EXPECT_TRUE(line->Output());
    EXPECT_EQ(input->OutputColor(), clLime);
    EXPECT_EQ(input->FaceColor(), TLogicUnaryOp::kSoftRed);
}

TEST(InputSwitch, ChangeDescriptionFitsTheBoxAndMovesTheOutputLines) {
    TUnarySheet s;
    auto* input = s.Add<TLogicInput>();
    // Two lines hang on the same output, so the check at the end covers moving more than one.
    TLogicLine* first = s.From(input);
    TLogicLine* second = s.From(input);
    const QString text = "Emergency stop push button, control room desk 2";
    TestPrompter().ExpectInput(text);

    RunMenuItem(input, "Change description");

    EXPECT_EQ(TestPrompter().LastQuestion().caption, "Description Editor");
    EXPECT_EQ(TestPrompter().LastQuestion().text, "Input");
    EXPECT_EQ(input->Caption(), text);
    const QFontMetrics metrics(input->font());
    // The text with 10 pixels of margin each side, to the nearest multiple of 5.
    EXPECT_EQ(input->Width() % 5, 0);
    // Rounding a whole number to the nearest multiple of 5 changes it by 2 at most, which is the
    // tolerance here and for the height.
    EXPECT_NEAR(input->Width(), metrics.horizontalAdvance(text) + 20, 2);
    EXPECT_GT(input->Width(), 40);
    EXPECT_EQ(input->Height() % 5, 0);
    // The height is the font height plus 6, but at least 20, and is then rounded in the same way.
    EXPECT_NEAR(input->Height(), std::max(20, metrics.height() + 6), 2);
    for (TLogicLine* line : {first, second})
        EXPECT_EQ(line->Point(0)->Pos(), input->OutputPoint());
}

TEST(InputSwitch, AShortCaptionKeepsTheSmallestBox) {
    TUnarySheet s;
    auto* input = s.Add<TLogicInput>();
    TestPrompter().ExpectInput("A");
    RunMenuItem(input, "Change description");
    // One letter with its margins needs less than the smallest box, so the 40 by 20 of a new
    // switch remains.
    EXPECT_EQ(input->Width(), 40);
    EXPECT_EQ(input->Height(), 20);
}

TEST(InputSwitch, ABoundLineDrivesTheInverseState) {
    TUnarySheet s;
    auto* source = s.Add<TLogicInput>();
    auto* follower = s.Add<TLogicInput>(200, 100);
    s.Wire(source, follower);
    // The line carries False from the moment it is bound, so the follower is True before anything
    // is toggled.
    EXPECT_TRUE(follower->LogicState());
    source->Toggle();
    EXPECT_FALSE(follower->LogicState());
}

// --- pictures -----------------------------------------------------------------------------------

struct TSwitchPicture {
    const char* name;
    bool oneShot;
    TLogicMode mode;
    bool state;
    bool pressed;
    TColor face;    // inside the box
    TColor topLeft; // the box's outer edge at the top (Design) or the bevel's (Run)
    TColor bottomRight;
};

TEST(InputSwitch, PicturesByKindModeAndState) {
    // Design mode draws a white box with one edge colour all round. Run mode fills the face and
    // draws a bevel whose two colours change places while the button is held, as the "pressed"
    // rows show. The pushbutton uses button colours that do not depend on the state.
    const TSwitchPicture cases[] = {
        {"design false", false, lmDesign, false, false, clWhite, clRed, clRed},
        {"design true", false, lmDesign, true, false, clWhite, clLime, clLime},
        {"run false", false, lmRun, false, false, TLogicUnaryOp::kSoftRed, clRed, clMaroon},
        {"run true", false, lmRun, true, false, TLogicUnaryOp::kSoftGreen, clLime, clGreen},
        {"run true pressed", false, lmRun, true, true, TLogicUnaryOp::kSoftGreen, clGreen, clLime},
        {"pushbutton", true, lmRun, false, false, clBtnFace, cl3DLight, clBtnShadow},
        {"pushbutton pressed", true, lmRun, false, true, clBtnFace, clBtnShadow, cl3DLight},
    };
    for (const TSwitchPicture& c : cases) {
        SCOPED_TRACE(c.name);
        TUnarySheet s;
        auto* input = s.Add<TLogicInput>();
        // Without text no glyph can cover the sampled pixels.
        input->SetCaption("");
        input->SetOneShot(c.oneShot);
        // A press in Run mode toggles: a maintained switch shown pressed True was False before.
        input->SetLogicState(c.pressed && !c.oneShot ? !c.state : c.state);
        input->SetLogicMode(c.mode);
        // Comes after the mode is set, since it must be handled as a Run mode press. The button
        // stays down while the picture is taken.
        if (c.pressed) QTest::mousePress(input, Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_EQ(input->LogicState(), c.state);
        const QImage picture = Picture(input);
        const int edge = c.mode == lmDesign ? 0 : 1; // inside the window frame in Run mode
        // System colours such as clBtnFace are symbolic, so the expected value goes through QColor
        // and back to become the plain colour that a pixel can be compared with.
        EXPECT_EQ(PixelAt(picture, 15, 10), QColorToColor(ColorToQColor(c.face)));
        EXPECT_EQ(PixelAt(picture, 15, edge), QColorToColor(ColorToQColor(c.topLeft)));
        // The box is 20 rows high, so its bottom edge is row 19 in Design mode and row 18 inside
        // the frame in Run mode.
        EXPECT_EQ(PixelAt(picture, 15, 19 - edge), QColorToColor(ColorToQColor(c.bottomRight)));
        if (c.mode == lmRun) {
            EXPECT_EQ(PixelAt(picture, 15, 0), QColorToColor(ColorToQColor(clWindowFrame)));
        }
        if (c.pressed) QTest::mouseRelease(input, Qt::LeftButton, {}, QPoint(10, 10));
    }
}

TEST(InputSwitch, OutputLeadIsALineOrACircleInTheOutputColour) {
    TUnarySheet s;
    auto* input = s.Add<TLogicInput>();
    QImage picture = Picture(input);
    EXPECT_EQ(PixelAt(picture, 35, 10), clRed);
    // Four rows above the lead is background, so the lead is a thin line there and not yet a
    // circle.
    EXPECT_EQ(PixelAt(picture, 35, 6), clWhite);

    input->SetInvertOut(true);
    picture = Picture(input);
    EXPECT_EQ(PixelAt(picture, 35, 10), clWhite); // the middle of the circle
    EXPECT_EQ(PixelAt(picture, 35, 5), clLime);   // its top
}

// --- drops --------------------------------------------------------------------------------------

TEST(InputSwitch, DroppedLineStartMakesTheSwitchItsSourceAndALineEndIsIgnored) {
    TUnarySheet s;
    auto* input = s.Add<TLogicInput>();
    // A True switch lets the line prove at the end that it really receives the value.
    input->SetLogicState(true);
    TLogicLine* line = s.sheet.host->CreateLine({{300, 300}, {350, 300}});

    // The false marks the end of the line. Dropping it must bind neither side, although a switch
    // can have an input source when wired by other means.
    input->LineDragDrop(TLogicLineDragObject(line, false), 5, 5);
    EXPECT_EQ(input->LogicInputSource(), nullptr);
    EXPECT_EQ(line->LogicInputSource(), nullptr);

    // The start of a line is accepted while hovering; the drop that follows does the binding.
    EXPECT_TRUE(input->LineDragOver(TLogicLineDragObject(line, true), 5, 5));
    input->LineDragDrop(TLogicLineDragObject(line, true), 5, 5);
    EXPECT_EQ(line->LogicInputSource(), input);
    EXPECT_TRUE(line->Output());
    // Binding also moves the start away from (300, 300) to the switch's output point.
    EXPECT_EQ(line->Point(0)->Pos(), input->OutputPoint());
}

} // namespace
