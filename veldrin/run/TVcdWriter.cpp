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

QString TVcdWriter::Text(int64_t endTimeMs) const {
    QString out;
    QTextStream s(&out);
    s << "$date\n  veldrin-run\n$end\n";
    s << "$version\n  veldrin-run 2.28\n$end\n";
    s << "$timescale 1ms $end\n";
    s << "$scope module diagram $end\n";
    for (const TSignal& sig : signals_)
        s << "$var wire 1 " << sig.code << ' ' << Reference(sig.name) << " $end\n";
    s << "$upscope $end\n$enddefinitions $end\n";
    // The dump at time 0 holds the values the diagram was loaded with; the changes follow in the
    // order they happened, those at time 0 straight after it. Every change is written, also a
    // pulse that starts and ends within one millisecond (a viewer shows it as a glitch); only a
    // value that is already the signal's is left out.
    std::vector<bool> current;
    for (const TSignal& sig : signals_) current.push_back(sig.initial);
    s << "#0\n$dumpvars\n";
    for (size_t k = 0; k < signals_.size(); ++k)
        s << (current[k] ? '1' : '0') << signals_[k].code << '\n';
    s << "$end\n";
    int64_t written = 0;
    for (const auto& [time, sig, value] : changes_) {
        if (value == current[sig]) continue;
        current[sig] = value;
        if (time > written) {
            s << '#' << time << '\n';
            written = time;
        }
        s << (value ? '1' : '0') << signals_[sig].code << '\n';
    }
    // The dump lasts to the end of the run, so that a last wait shows.
    if (endTimeMs > written) s << '#' << endTimeMs << '\n';
    return out;
}
