/*
 * Builds whole diagrams as text in memory, nested objects with CRLF line ends, and returns the
 * bytes for the caller to write to a file. Both generators nest alike: a page control, then for
 * each sheet a tab sheet, a scroll box, a panel, and on the panel one polyline host with the lines
 * inside it, followed by the elements. Connections are made by object name alone, so names must be
 * unique across the sheets, and a line names its source element before that element appears in the
 * text. The coordinates only place things.
 */
#include "DiagramGenerator.h"

#include <QList>
#include <algorithm>

namespace DiagramGenerator {

namespace {
QByteArray N(int v) { return QByteArray::number(v); }
} // namespace

// The counter n runs on across sheets, which keeps names unique. With 10000 elements the first
// sheet has LogicInput1, LogicNot2 to LogicNot10000, then LogicLine10001 to LogicLine20000, and
// its containers take the next four numbers. With lastName given, elements must be at least 1,
// because last() needs a non-empty list.
QByteArray Chain(int sheets, int elements, QByteArray* lastName) {
    QByteArray t;
    t += "object PageControl1: TPageControl\r\n  Left = 0\r\n  Top = 0\r\n  Width = 773\r\n"
         "  Height = 566\r\n  Align = alClient\r\n  TabOrder = 2\r\n";
    int n = 0;
    // For 10000 elements this gives 6020 x 3040: the last one stands at 5960, 2990 and its line
    // ends at x 6010. Up to 41 elements keep the width at 2500.
    const int width = std::max(2500, 20 + std::min(elements, 100) * 60);
    const int height = std::max(1900, 40 + (elements + 99) / 100 * 30);
    for (int s = 0; s < sheets; ++s) {
        QList<QByteArray> ids, lines;
        // All names are made before any text, since the lines are written first and refer to
        // elements that come later.
        for (int i = 0; i < elements; ++i) ids << (i == 0 ? "LogicInput" : "LogicNot") + N(++n);
        for (int i = 0; i < elements; ++i) lines << "LogicLine" + N(++n);
        if (s == 0 && lastName) *lastName = ids.last();
        t += "  object TabSheet" + N(++n) + ": TTabSheet\r\n    Caption = 'S'\r\n";
        t += "    object ScrollBox" + N(++n) +
             ": TScrollBox\r\n      Left = 0\r\n      Top = 0\r\n      Width = 765\r\n"
             "      Height = 538\r\n      Align = alClient\r\n      TabOrder = 0\r\n";
        t += "      object LogicPanel" + N(++n) + ": TPanel\r\n        Left = 0\r\n        Top = 0\r\n"
             "        Width = " + N(width) + "\r\n        Height = " + N(height) +
             "\r\n        BevelOuter = bvNone\r\n        Color = clWhite\r\n        TabOrder = 0\r\n";
        const QByteArray host = "MultiPolyline" + N(++n);
        t += "        object " + host + ": TgcMultiPolyline\r\n          Left = 0\r\n"
             "          Top = 0\r\n          Width = " + N(width) + "\r\n          Height = " +
             N(height) + "\r\n          Align = alClient\r\n";
        // Each line starts at the middle of its element's right edge and stops 10 pixels short of
        // the next. For i = 1 it runs from 120,30 to 130,30, and element 2 starts at x 140.
        for (int i = 0; i < elements; ++i) {
            const int x = 20 + (i % 100) * 60, y = 20 + (i / 100) * 30;
            t += "          object " + lines[i] + ": TLogicLine\r\n            Host = " + host +
                 "\r\n            PolyPoints = <\r\n              item\r\n                X = " +
                 N(x + 40) + "\r\n                Y = " + N(y + 10) +
                 "\r\n              end\r\n              item\r\n                X = " + N(x + 50) +
                 "\r\n                Y = " + N(y + 10) + "\r\n              end>\r\n"
                 "            LogicInputSource = " + ids[i] + "\r\n          end\r\n";
        }
        t += "        end\r\n";
        for (int i = 0; i < elements; ++i) {
            const int x = 20 + (i % 100) * 60, y = 20 + (i / 100) * 30;
            t += "        object " + ids[i] + (i == 0 ? ": TLogicInput" : ": TLogicNot") +
                 "\r\n          Left = " + N(x) + "\r\n          Top = " + N(y) +
                 "\r\n          Width = 40\r\n          Height = 20\r\n";
            // The switch has no source. Element i takes line i - 1, so the last line feeds
            // nothing.
            if (i > 0) t += "          LogicInputSource = " + lines[i - 1] + "\r\n";
            t += "        end\r\n";
        }
        t += "      end\r\n    end\r\n  end\r\n";
    }
    t += "end\r\n";
    return t;
}

// Element names carry the sheet and pair, as in In5_250 and Not5_250, and a line is its source's
// name with L in front, so scripts can address an element without searching. The panel has a fixed
// size: 20 pairs a row fit its width, and 54 rows, or 1080 pairs, fit its height.
QByteArray Pairs(int sheets, int pairs) {
    QByteArray t;
    t += "object PageControl1: TPageControl\r\n  Left = 0\r\n  Top = 0\r\n  Width = 773\r\n"
         "  Height = 566\r\n  Align = alClient\r\n  TabOrder = 2\r\n";
    int n = 0;
    for (int s = 0; s < sheets; ++s) {
        const QByteArray host = "MultiPolyline" + QByteArray::number(++n);
        t += "  object TabSheet" + QByteArray::number(++n) + ": TTabSheet\r\n    Caption = 'S'\r\n";
        t += "    object ScrollBox" + QByteArray::number(++n) +
             ": TScrollBox\r\n      Left = 0\r\n      Top = 0\r\n      Width = 765\r\n"
             "      Height = 538\r\n      Align = alClient\r\n      TabOrder = 0\r\n";
        t += "      object LogicPanel" + QByteArray::number(++n) +
             ": TPanel\r\n        Left = 0\r\n        Top = 0\r\n        Width = 2500\r\n"
             "        Height = 1900\r\n        BevelOuter = bvNone\r\n        Color = clWhite\r\n"
             "        TabOrder = 0\r\n";
        t += "        object " + host + ": TgcMultiPolyline\r\n          Left = 0\r\n"
             "          Top = 0\r\n          Width = 2500\r\n          Height = 1900\r\n"
             "          Align = alClient\r\n";
        // The elements are gathered apart because they are siblings of the polyline host, whose
        // block must be closed first, while the same loop writes the lines into that block.
        QByteArray elements;
        for (int p = 0; p < pairs; ++p) {
            const int x = 20 + (p % 20) * 120, y = 20 + (p / 20) * 35;
            const QByteArray in = "In" + QByteArray::number(s) + "_" + QByteArray::number(p);
            const QByteArray inv = "Not" + QByteArray::number(s) + "_" + QByteArray::number(p);
            for (const QByteArray& src : {in, inv}) {
                // The switch's right edge is at x + 40 and the NOT's at x + 90 (left x + 60, width
                // 30). For pair 21, at 140,55, the lines start at x 180 and 230, both at y 65.
                const int sx = src == in ? x + 40 : x + 90;
                t += "          object L" + src + ": TLogicLine\r\n            Host = " + host +
                     "\r\n            PolyPoints = <\r\n              item\r\n"
                     "                X = " + QByteArray::number(sx) + "\r\n                Y = " +
                     QByteArray::number(y + 10) + "\r\n              end\r\n              item\r\n"
                     "                X = " + QByteArray::number(sx + 10) +
                     "\r\n                Y = " + QByteArray::number(y + 10) +
                     "\r\n              end>\r\n            LogicInputSource = " + src +
                     "\r\n          end\r\n";
            }
            elements += "        object " + in + ": TLogicInput\r\n          Left = " +
                        QByteArray::number(x) + "\r\n          Top = " + QByteArray::number(y) +
                        "\r\n          Width = 40\r\n          Height = 20\r\n        end\r\n";
            elements += "        object " + inv + ": TLogicNot\r\n          Left = " +
                        QByteArray::number(x + 60) + "\r\n          Top = " +
                        QByteArray::number(y) + "\r\n          Width = 30\r\n          Height = 20\r\n"
                        "          LogicInputSource = L" + in + "\r\n        end\r\n";
        }
        if (s == 0) // the diagram's title, on the first sheet, as the window expects to find
            elements += "        object LogicCounter: TLogicTitle\r\n          Left = 344\r\n"
                        "          Top = 8\r\n          Caption = 'Big'\r\n"
                        "          Count = " + QByteArray::number(sheets * pairs * 4 + 10) +
                        "\r\n          Version = '2.28'\r\n        end\r\n";
        t += "        end\r\n" + elements + "      end\r\n    end\r\n  end\r\n";
    }
    t += "end\r\n";
    return t;
}

} // namespace DiagramGenerator
