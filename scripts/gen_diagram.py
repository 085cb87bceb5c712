#!/usr/bin/env python3
"""Writes large diagrams (and veldrin-run scripts) for measuring load, run and tear-down.

  gen_diagram.py chain SHEETS ELEMENTS OUT.txt [OUT.script [CLICKS]]
      SHEETS sheets, each a chain of one input switch and ELEMENTS-1 NOT elements, every
      element fed by a line from the one before (ELEMENTS elements and lines a sheet). The
      script clicks the first sheet's switch CLICKS times (1 by default) and checks the end.
  gen_diagram.py sheets COUNT OUT.txt          COUNT empty sheets
  gen_diagram.py gate INPUTS OUT.txt           one AND gate with INPUTS unconnected inputs
  gen_diagram.py caption BYTES OUT.txt         one description whose caption is BYTES long
  gen_diagram.py polyline POINTS OUT.txt       one line of POINTS vertices
"""
import sys

HEAD = ("object PageControl1: TPageControl\r\n  Left = 0\r\n  Top = 0\r\n  Width = 773\r\n"
        "  Height = 566\r\n  Align = alClient\r\n  TabOrder = 2\r\n")


class Names:
    def __init__(self):
        self.n = 0

    def next(self, base):
        self.n += 1
        return "%s%d" % (base, self.n)


def sheet(out, names, body_lines, elements, size=(2500, 1900)):
    """A sheet with its scroll box, panel and polyline host; body_lines are the host's lines."""
    w, h = size
    out.append("  object %s: TTabSheet\r\n    Caption = 'S'\r\n" % names.next("TabSheet"))
    out.append("    object %s: TScrollBox\r\n      Left = 0\r\n      Top = 0\r\n"
               "      Width = 765\r\n      Height = 538\r\n      Align = alClient\r\n"
               "      TabOrder = 0\r\n" % names.next("ScrollBox"))
    out.append("      object %s: TPanel\r\n        Left = 0\r\n        Top = 0\r\n"
               "        Width = %d\r\n        Height = %d\r\n        BevelOuter = bvNone\r\n"
               "        Color = clWhite\r\n        TabOrder = 0\r\n" % (names.next("LogicPanel"), w, h))
    host = names.next("MultiPolyline")
    out.append("        object %s: TgcMultiPolyline\r\n          Left = 0\r\n          Top = 0\r\n"
               "          Width = %d\r\n          Height = %d\r\n          Align = alClient\r\n"
               % (host, w, h))
    body_lines(out, host)
    out.append("        end\r\n")
    elements(out)
    out.append("      end\r\n    end\r\n  end\r\n")


def line(out, host, name, source, points):
    out.append("          object %s: TLogicLine\r\n            Host = %s\r\n"
               "            PolyPoints = <" % (name, host))
    items = []
    for x, y in points:
        items.append("\r\n              item\r\n                X = %d\r\n                Y = %d\r\n"
                     "              end" % (x, y))
    out.append("".join(items))
    out.append(">\r\n")
    if source:
        out.append("            LogicInputSource = %s\r\n" % source)
    out.append("          end\r\n")


def chain(sheets, elements, path, script=None, clicks=1):
    names = Names()
    out = [HEAD]
    first_input = last = None
    for s in range(sheets):
        ids = [names.next("LogicInput" if i == 0 else "LogicNot") for i in range(elements)]
        lines = [names.next("LogicLine") for _ in range(elements)]
        # 100 elements a row, 60 x 30 pixels each: the panel grows to hold them all.
        pos = [(20 + (i % 100) * 60, 20 + (i // 100) * 30) for i in range(elements)]
        size = (max(2500, 20 + min(elements, 100) * 60), max(1900, 40 + (elements + 99) // 100 * 30))

        def body(out, host):
            for i in range(elements):
                x, y = pos[i]
                line(out, host, lines[i], ids[i], [(x + 40, y + 10), (x + 50, y + 10)])

        def elems(out):
            for i in range(elements):
                x, y = pos[i]
                cls = "TLogicInput" if i == 0 else "TLogicNot"
                out.append("        object %s: %s\r\n          Left = %d\r\n          Top = %d\r\n"
                           "          Width = 40\r\n          Height = 20\r\n" % (ids[i], cls, x, y))
                if i:
                    out.append("          LogicInputSource = %s\r\n" % lines[i - 1])
                out.append("        end\r\n")

        sheet(out, names, body, elems, size)
        if s == 0:
            first_input, last = ids[0], ids[-1]
    out.append("end\r\n")
    with open(path, "w", newline="") as f:
        f.write("".join(out))
    if script:
        with open(script, "w") as f:
            for _ in range(clicks):
                f.write("click %s\n" % first_input)
            # a switch's output after an odd number of clicks is 1; NOTs alternate after it
            on = clicks % 2
            f.write("expect %s %d\n" % (last, on if (elements - 1) % 2 == 0 else 1 - on))


def simple(path, body_lines, elements, count=1):
    names = Names()
    out = [HEAD]
    for _ in range(count):
        sheet(out, names, body_lines, elements)
    out.append("end\r\n")
    with open(path, "w", newline="") as f:
        f.write("".join(out))


def main(argv):
    kind = argv[1]
    if kind == "chain":
        sheets, elements, path = int(argv[2]), int(argv[3]), argv[4]
        script = argv[5] if len(argv) > 5 else None
        clicks = int(argv[6]) if len(argv) > 6 else 1
        chain(sheets, elements, path, script, clicks)
    elif kind == "sheets":
        simple(argv[3], lambda out, host: None, lambda out: None, int(argv[2]))
    elif kind == "gate":
        n = int(argv[2])

        def elems(out):
            out.append("        object LogicMultiAnd1: TLogicMultiAnd\r\n          Left = 20\r\n"
                       "          Top = 20\r\n          Width = 50\r\n          Height = 50\r\n"
                       "          LogicInputs = <")
            out.append("".join("\r\n            item\r\n            end" for _ in range(n)))
            out.append(">\r\n        end\r\n")
        simple(argv[3], lambda out, host: None, elems)
    elif kind == "caption":
        n = int(argv[2])

        def elems(out):
            out.append("        object LogicDescription1: TLogicDescription\r\n"
                       "          Left = 20\r\n          Top = 20\r\n          Width = 200\r\n"
                       "          Height = 50\r\n          Caption = \r\n")
            text = ("x" * 60 + " ") * (n // 61 + 1)
            text = text[:n]
            parts = [text[i:i + 64] for i in range(0, len(text), 64)]
            out.append(" +\r\n".join("            '%s'" % p for p in parts))
            out.append("\r\n        end\r\n")
        simple(argv[3], lambda out, host: None, elems)
    elif kind == "polyline":
        n = int(argv[2])
        simple(argv[3], lambda out, host: line(out, host, "LogicLine1", None,
                                                [(10 + i % 2000, 10 + (i // 2000) % 1800)
                                                 for i in range(n)]),
               lambda out: None)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
