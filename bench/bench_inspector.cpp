// The object inspector on a large diagram: opening the window with its objects list filled, and
// one auto-refresh tick of the grid.
#include "DiagramClasses.h"
#include "TLogicForm.h"
#include "TLogicOIForm.h"
#include "TPageControl.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// sheets x pairs: on each sheet, pairs of an input switch feeding a NOT through a line, and the
// NOT's output line: 2 elements and 2 lines a pair.
QByteArray GenerateDiagram(int sheets, int pairs) {
    QByteArray t = "object PageControl1: TPageControl\r\n  Align = alClient\r\n";
    int n = 0;
    for (int s = 0; s < sheets; ++s) {
        const QByteArray host = "MultiPolyline" + QByteArray::number(++n);
        t += "  object TabSheet" + QByteArray::number(++n) + ": TTabSheet\r\n    Caption = 'S'\r\n";
        t += "    object ScrollBox" + QByteArray::number(++n) +
             ": TScrollBox\r\n      Align = alClient\r\n";
        t += "      object LogicPanel" + QByteArray::number(++n) +
             ": TPanel\r\n        Width = 2500\r\n        Height = 1900\r\n";
        t += "        object " + host + ": TgcMultiPolyline\r\n          Align = alClient\r\n";
        QByteArray elements;
        for (int p = 0; p < pairs; ++p) {
            const int x = 20 + (p % 20) * 120, y = 20 + (p / 20) * 35;
            const QByteArray in = "In" + QByteArray::number(s) + "_" + QByteArray::number(p);
            const QByteArray inv = "Not" + QByteArray::number(s) + "_" + QByteArray::number(p);
            for (const QByteArray& src : {in, inv}) {
                const int sx = src == in ? x + 40 : x + 90;
                t +=
                    "          object L" + src + ": TLogicLine\r\n            Host = " + host +
                    "\r\n            PolyPoints = <\r\n              item\r\n                X = " +
                    QByteArray::number(sx) +
                    "\r\n                Y = " + QByteArray::number(y + 10) +
                    "\r\n              end\r\n              item\r\n                X = " +
                    QByteArray::number(sx + 10) +
                    "\r\n                Y = " + QByteArray::number(y + 10) +
                    "\r\n              end>\r\n"
                    "            LogicInputSource = " +
                    src + "\r\n          end\r\n";
            }
            elements += "        object " + in +
                        ": TLogicInput\r\n          Left = " + QByteArray::number(x) +
                        "\r\n          Top = " + QByteArray::number(y) +
                        "\r\n          Width = 40\r\n          Height = 20\r\n        end\r\n";
            elements += "        object " + inv +
                        ": TLogicNot\r\n          Left = " + QByteArray::number(x + 60) +
                        "\r\n          Top = " + QByteArray::number(y) +
                        "\r\n          Width = 30\r\n          Height = 20\r\n"
                        "          LogicInputSource = L" +
                        in + "\r\n        end\r\n";
        }
        if (s == 0) // the diagram's title, on the first sheet
            elements += "        object LogicCounter: TLogicTitle\r\n          Left = 344\r\n"
                        "          Top = 8\r\n          Caption = 'Big'\r\n"
                        "          Count = 30000\r\n          Version = '2.28'\r\n        end\r\n";
        t += "        end\r\n" + elements + "      end\r\n    end\r\n  end\r\n";
    }
    return t + "end\r\n";
}

// The diagram window holding 10 sheets of 10,000 elements and 10,000 lines in all.
struct TBigDiagram {
    QTemporaryDir dir;
    std::unique_ptr<TLogicForm> form;
    TBigDiagram() {
        RegisterDiagramClasses();
        form = std::make_unique<TLogicForm>();
        form->show();
        form->FileName = dir.filePath("big.txt");
        QFile f(form->FileName);
        if (!f.open(QIODevice::WriteOnly) || !f.write(GenerateDiagram(10, 500))) std::abort();
        f.close();
        form->ReadDiagram();
        QApplication::processEvents();
    }
    std::unique_ptr<TLogicOIForm> Inspector() const {
        TLogicForm* f = form.get();
        return std::make_unique<TLogicOIForm>(
            [f] { return static_cast<TComponent*>(f->PageControl1); });
    }
};

TBigDiagram& Diagram() {
    static TBigDiagram diagram;
    return diagram;
}

// What the user waits for after Ignore: the window made and shown, its objects list filled,
// sorted and the root's properties in the grid.
void BM_OpenInspector(benchmark::State& state) {
    TBigDiagram& d = Diagram();
    int entries = 0;
    for (auto _ : state) {
        auto oi = d.Inspector();
        oi->show();
        QApplication::processEvents();
        entries = oi->ObjectsList()->count();
        state.PauseTiming();
        oi.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["entries"] = entries;
}
BENCHMARK(BM_OpenInspector)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One tick of the refresh timer, on an element and on the root.
void BM_AutoRefreshTick(benchmark::State& state) {
    TBigDiagram& d = Diagram();
    auto oi = d.Inspector();
    oi->show();
    QApplication::processEvents();
    if (state.range(0) == 1 && !oi->SelectObject("In5_250 :TLogicInput")) std::abort();
    oi->pmAutoRefreshClick();
    oi->RefreshTimer()->stop(); // ticks are run here, one at a time
    for (auto _ : state) {
        oi->AutoRefreshTimerTimer();
        QApplication::processEvents(); // the grid repaints what changed
    }
}
BENCHMARK(BM_AutoRefreshTick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
