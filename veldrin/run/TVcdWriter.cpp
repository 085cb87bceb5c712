#include "TVcdWriter.h"

namespace {
// Identifier codes from the printable characters '!' to '~', as short as possible.
QString Code(size_t n) {
    QString code;
    do {
        code += QChar(char('!' + n % 94));
        n /= 94;
    } while (n > 0);
    return code;
}

// Signal names may not hold blanks in a $var line.
QString Reference(const QString& name) {
    QString r = name;
    r.replace(' ', '_');
    return r;
}
} // namespace

void TVcdWriter::AddSignal(const QString& name, bool initial) {
    if (index_.count(name)) return;
    index_[name] = signals_.size();
    signals_.push_back({name, Code(signals_.size()), initial});
}

void TVcdWriter::Change(int64_t timeMs, const QString& name, bool value) {
    auto it = index_.find(name);
    if (it == index_.end()) return;
    changes_.emplace_back(timeMs, it->second, value);
}

QString TVcdWriter::Text() const {
    QString out;
    QTextStream s(&out);
    s << "$date\n  veldrin-run\n$end\n";
    s << "$version\n  veldrin-run 2.28\n$end\n";
    s << "$timescale 1ms $end\n";
    s << "$scope module diagram $end\n";
    for (const TSignal& sig : signals_)
        s << "$var wire 1 " << sig.code << ' ' << Reference(sig.name) << " $end\n";
    s << "$upscope $end\n$enddefinitions $end\n";
    // The dump at time 0 holds the values once everything at time 0 has happened.
    std::vector<bool> current;
    for (const TSignal& sig : signals_) current.push_back(sig.initial);
    size_t i = 0;
    for (; i < changes_.size() && std::get<0>(changes_[i]) <= 0; ++i)
        current[std::get<1>(changes_[i])] = std::get<2>(changes_[i]);
    s << "#0\n$dumpvars\n";
    for (size_t k = 0; k < signals_.size(); ++k)
        s << (current[k] ? '1' : '0') << signals_[k].code << '\n';
    s << "$end\n";
    // Only real changes at each time: a signal that flips and flips back within one time shows
    // its final value, and only when that differs from the value before.
    while (i < changes_.size()) {
        const int64_t time = std::get<0>(changes_[i]);
        std::map<size_t, bool> last;
        std::vector<size_t> order;
        for (; i < changes_.size() && std::get<0>(changes_[i]) == time; ++i) {
            const auto [t, sig, value] = changes_[i];
            if (!last.count(sig)) order.push_back(sig);
            last[sig] = value;
        }
        QString block;
        for (size_t sig : order)
            if (last[sig] != current[sig]) {
                current[sig] = last[sig];
                block += QString(last[sig] ? '1' : '0') + signals_[sig].code + '\n';
            }
        if (!block.isEmpty()) s << '#' << time << '\n' << block;
    }
    return out;
}
