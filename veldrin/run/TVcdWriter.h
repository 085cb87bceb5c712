#pragma once

#include <QString>
#include <QTextStream>
#include <cstdint>
#include <map>
#include <vector>

// A Value Change Dump of one-bit signals over a run, with a 1 ms timescale: the header with one
// $var per signal, the values at the start, then every change under its #time, and the time the
// run ended.
class TVcdWriter {
public:
    // Signals in the order given; each gets a short identifier code.
    void AddSignal(const QString& name, bool initial);
    void Change(int64_t timeMs, const QString& name, bool value);
    QString Text(int64_t endTimeMs = 0) const;

private:
    struct TSignal {
        QString name;
        QString code;
        bool initial;
    };
    std::vector<TSignal> signals_;
    std::map<QString, size_t> index_;
    // Changes in the order they happened: time, signal, value.
    std::vector<std::tuple<int64_t, size_t, bool>> changes_;
};
