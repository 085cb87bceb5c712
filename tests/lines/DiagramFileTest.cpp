/*
 * Writes a sheet with a polyline host and two connected lines to text, reads it back and compares
 * the results, mostly as text. ToText goes from component tree to binary to text, and ReadText
 * goes the opposite way. ReadEvents takes a second route, feeding the text to the streamer as
 * events, and must end in the same components or the same error. Both readers register the
 * component classes first and then fill a root panel that they create themselves.
 */
#include "LinesFixture.h"

#include "BinaryStream.h"
#include "EComponentError.h"
#include "RegisterPolylineClasses.h"
#include "StreamConverters.h"
#include "TClassRegistry.h"
#include "TComponentStreamer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace {

using TOwned = std::unique_ptr<TComponent, TComponentDeleter>;

// The text form, with plain line ends to compare against.
std::string ToText(const TComponent* root) {
    std::string text = BinaryToText(WriteBinaryStream(TComponentStreamer::WriteTree(root)));
    // Without this, searches for patterns such as "X = 10\n" and the comparison with kHostText
    // would miss on "\r\n" line ends.
    std::erase(text, '\r');
    return text;
}

// The root is created here and read in place, while the components below it are created from the
// class names in the text, so their classes must be registered before ReadTree. Registration is
// repeated on each call.
TOwned ReadText(const std::string& text) {
    RegisterPolylineClasses();
    RegisterClass(TPanel::StaticClass());
    TOwned root(new TPanel);
    TComponentStreamer::ReadTree(ReadBinaryStream(TextToBinary(text)), root.get());
    return root;
}

// A sheet panel as the root of the file, with its host and two lines, the second fed by the
// first, inverted and prioritised.
TOwned MakeSheet() {
    TOwned root(new TPanel);
    auto* panel = static_cast<TPanel*>(root.get());
    panel->SetName("LogicPanel3");
    panel->SetBounds(0, 0, 400, 300);
    auto* host = new TgcMultiPolyline(root.get());
    host->SetName("MultiPolyline4");
    host->SetParent(panel);
    // Aligning to the client area gives the host the panel's 400 by 300, the size expected in
    // kHostText.
    host->SetAlign(alClient);
    TLogicLine* first = host->CreateLine({{10, 10}, {50, 10}});
    first->SetName("LogicLine5");
    TLogicLine* second = host->CreateLine({{50, 10}, {50, 60}, {100, 60}});
    second->SetName("LogicLine6");
    // The second line starts at (50, 10), where the first one ends, but the signal link is this
    // explicit reference.
    second->SetLogicInputSource(first);
    second->SetInvertOut(true);
    second->SetPriority(3);
    return root;
}

// Indentation counts, since this is matched as a substring: the host sits one level inside the
// root panel. LogicLine5 shows that unset InvertOut, LogicInputSource and Priority are left out,
// while LogicLine6 writes all three.
const char* const kHostText = R"(  object MultiPolyline4: TgcMultiPolyline
    Left = 0
    Top = 0
    Width = 400
    Height = 300
    Unique = 2
    Align = alClient
    object LogicLine5: TLogicLine
      Host = MultiPolyline4
      PolyPoints = <
        item
          X = 10
          Y = 10
        end
        item
          X = 50
          Y = 10
        end>
    end
    object LogicLine6: TLogicLine
      Host = MultiPolyline4
      PolyPoints = <
        item
          X = 50
          Y = 10
        end
        item
          X = 50
          Y = 60
        end
        item
          X = 100
          Y = 60
        end>
      InvertOut = True
      LogicInputSource = LogicLine5
      Priority = 3
    end
  end
)";

TEST(DiagramFile, HostAndLinesWriteTheirStoredPropertiesAndReadBackTheSame) {
    TOwned sheet = MakeSheet();
    const std::string text = ToText(sheet.get());
    EXPECT_NE(text.find(kHostText), std::string::npos) << text;

    TOwned read = ReadText(text);
    // Writing the read tree again must give the whole text, which also covers the root panel's own
    // properties that kHostText leaves out.
    EXPECT_EQ(ToText(read.get()), text);
    auto* host = static_cast<TgcMultiPolyline*>(read->FindComponent("MultiPolyline4"));
    auto* first = static_cast<TLogicLine*>(read->FindComponent("LogicLine5"));
    auto* second = static_cast<TLogicLine*>(read->FindComponent("LogicLine6"));
    ASSERT_TRUE(host && first && second);
    EXPECT_EQ(host->Lines(), (std::vector<TPolyLine*>{first, second}));
    EXPECT_EQ(second->LogicInputSource(), first);
    // Restoring the reference must also register the second line as a consumer of the first, not
    // merely store a pointer.
    EXPECT_EQ(first->ConsumerCount(), 1);
    EXPECT_EQ(first->PenStyle(), psDash); // no source of its own
    // The first line has no source and carries false, so the inverted second line gives true.
    EXPECT_TRUE(second->Output());
}

TEST(DiagramFile, VerticesReadFromAFileAreNeitherSnappedNorClamped) {
    std::string text = ToText(MakeSheet().get());
    // Only the first match is replaced, which is the first vertex of LogicLine5. The 7 is the
    // length of the old text including its line end.
    text.replace(text.find("X = 10\n"), 7, "X = 7\n");
    text.replace(text.find("Y = 10\n"), 7, "Y = -3\n");
    TOwned read = ReadText(text);
    auto* first = static_cast<TLogicLine*>(read->FindComponent("LogicLine5"));
    EXPECT_EQ(first->Point(0)->Pos(), QPoint(7, -3));
    // Once loaded, edits snap again.
    first->Point(0)->SetX(8);
    EXPECT_EQ(first->Point(0)->X(), 10);

    // As far from 0 as a control's bounds may be, and no further.
    text.replace(text.find("X = 7\n"), 6, "X = 16777215\n");
    text.replace(text.find("Y = -3\n"), 7, "Y = -16777215\n");
    EXPECT_EQ(static_cast<TLogicLine*>(ReadText(text)->FindComponent("LogicLine5"))->Point(0)->Pos(),
              QPoint(16777215, -16777215));
    // One step beyond the limit of 16777215 must be refused. The error names the line and the
    // coordinate, though the value sits in an item of PolyPoints.
    text.replace(text.find("Y = -16777215\n"), 14, "Y = -16777216\n");
    try {
        ReadText(text);
        ADD_FAILURE() << "no error";
    } catch (const EComponentError& e) {
        EXPECT_STREQ(e.what(), "Error reading LogicLine5.Y: Invalid property value");
    }
}

// The text read event by event, as Open reads a file: a line's points are taken item by item
// without a tree of the collection. It must build what the tree reader builds, with its errors.
TOwned ReadEvents(const std::string& text) {
    RegisterPolylineClasses();
    RegisterClass(TPanel::StaticClass());
    TOwned root(new TPanel);
    std::istringstream in(text);
    // The streamer supplies the handler and the lambda drives it from the text, so parsing happens
    // inside this call and the stream must outlive it.
    TComponentStreamer::ReadEvents([&](TStreamHandler& events) { TextToBinaryEvents(in, events); },
                                   root.get());
    return root;
}

TEST(DiagramFile, LinesReadEventByEventAreTheLinesOfTheTree) {
    const std::string text = ToText(MakeSheet().get());
    struct Case {
        const char* from;
        const char* to;
    };
    // Each damaged row changes the first match only: a coordinate out of range, an unknown name in
    // an item, a collection where a reference belongs, a number in place of the points, a
    // collection nested in an item, and a string coordinate. The last pattern includes the start
    // of LogicLine6 so that the extra item lands at the end of LogicLine5's points.
    const Case cases[] = {
        {"", ""}, // the sheet as written
        {"Y = 60\n", "Y = -16777216\n"},
        {"X = 100\n", "Z = 1\n"},
        {"Host = MultiPolyline4\n", "Host = <\n        item\n        end>\n"},
        {"PolyPoints = <\n", "PolyPoints = 5\n      Other = <\n"},
        {"X = 50\n          Y = 60\n", "X = 50\n          Inner = <\n            item\n            end>\n"},
        {"        end>\n    end\n    object LogicLine6", "        end\n        item\n          X = 'x'\n        end>\n    end\n    object LogicLine6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string variant = text;
        if (*c.from) {
            // A pattern that no longer occurs stops the test; otherwise the row would silently
            // compare undamaged text.
            const size_t at = variant.find(c.from);
            ASSERT_NE(at, std::string::npos);
            variant.replace(at, strlen(c.from), c.to);
        }
        // Index 0 holds the tree reader's result and index 1 the event reader's. Errors are stored
        // as strings too, so one comparison covers both outcome and message.
        std::string results[2];
        int reader = 0;
        for (auto read : {&ReadText, &ReadEvents}) {
            try {
                results[reader] = ToText(read(variant).get());
            } catch (const EComponentError& e) {
                results[reader] = std::string("error: ") + e.what();
            }
            ++reader;
        }
        EXPECT_EQ(results[1], results[0]);
        // Agreement alone would also pass if both readers accepted a damaged text, so those rows
        // must yield a reading error. Searching with rfind from position 0 matches only at the
        // start of the string.
        if (!*c.from) EXPECT_EQ(results[1], text);
        else EXPECT_EQ(results[1].rfind("error: Error reading ", 0), 0u) << results[1];
    }
}

} // namespace
