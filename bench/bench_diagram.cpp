// Opening and saving a large diagram, and a long veldrin-run script.
#include "DiagramClasses.h"
#include "DiagramFile.h"
#include "TPageControl.h"
#include "TScriptRunner.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// sheets x pairs: on each sheet, pairs input switches each feeding a NOT through a line, and the
// NOT's own output line: 2 elements and 2 lines a pair.
QByteArray GenerateDiagram(int sheets, int pairs) {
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
        QByteArray elements;
        for (int p = 0; p < pairs; ++p) {
            const int x = 20 + (p % 20) * 120, y = 20 + (p / 20) * 35;
            const QByteArray in = "In" + QByteArray::number(s) + "_" + QByteArray::number(p);
            const QByteArray inv = "Not" + QByteArray::number(s) + "_" + QByteArray::number(p);
            for (const QByteArray& src : {in, inv}) {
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
        t += "        end\r\n" + elements + "      end\r\n    end\r\n  end\r\n";
    }
    t += "end\r\n";
    return t;
}

struct TFixture {
    QTemporaryDir dir;
    QString path;
    explicit TFixture(int sheets, int pairs) {
        RegisterDiagramClasses();
        path = dir.filePath("big.txt");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(GenerateDiagram(sheets, pairs));
    }
};

// 10 sheets with 10,000 elements and 10,000 lines in all.
void BM_OpenDiagram(benchmark::State& state) {
    TFixture fx(10, 500);
    for (auto _ : state) {
        std::unique_ptr<TPageControl, TComponentDeleter> root(new TPageControl);
        DiagramFile::Read(fx.path, root.get(), nullptr);
        benchmark::DoNotOptimize(root->ComponentCount());
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDiagram)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveDiagram(benchmark::State& state) {
    TFixture fx(10, 500);
    std::unique_ptr<TPageControl, TComponentDeleter> root(new TPageControl);
    DiagramFile::Read(fx.path, root.get(), nullptr);
    const QString out = fx.dir.filePath("saved.txt");
    for (auto _ : state) DiagramFile::Write(root.get(), out);
}
BENCHMARK(BM_SaveDiagram)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100,000 clicks on a diagram of 1,000 elements (500 switches each feeding a NOT).
void BM_RunClicks(benchmark::State& state) {
    TFixture fx(1, 500);
    QString script;
    for (int i = 0; i < 100000; ++i) script += "click In0_" + QString::number(i % 500) + "\n";
    const QStringList lines = script.split('\n');
    for (auto _ : state) {
        QString out, err;
        QTextStream o(&out), e(&err);
        TScriptRunner runner(o, e);
        if (!runner.Load(fx.path)) state.SkipWithError("diagram not loaded");
        runner.Run(lines);
    }
}
BENCHMARK(BM_RunClicks)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
