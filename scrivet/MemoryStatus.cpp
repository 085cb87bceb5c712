/*
 * Reads total and available memory from a text file of named fields, derives the percentage in
 * use, and formats both figures for display. Failure is not reported: a missing file or field
 * leaves zeros.
 */
#include "MemoryStatus.h"

#include "Format.h"

#include <QFile>
#include <QLocale>

namespace {

// The number of kilobytes on a line "Name:   1234 kB", or nothing.
bool ReadField(const QByteArray& line, const char* name, uint64_t& kilobytes) {
    // When the name or number does not match, kilobytes keeps its old value, so a later line
    // cannot wipe a figure already read.
    if (!line.startsWith(name)) return false;
    // "MemTotal:  524288 kB" leaves "524288" and "kB" after the name. value(0) gives an empty
    // array if nothing follows, which then fails to convert.
    const QList<QByteArray> parts = line.mid(qstrlen(name)).simplified().split(' ');
    bool ok = false;
    const uint64_t value = parts.value(0).toULongLong(&ok);
    if (ok) kilobytes = value;
    return ok;
}

} // namespace

TMemoryStatus ReadMemoryStatus(const QString& path) {
    TMemoryStatus status;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return status;
    uint64_t total = 0;
    uint64_t available = 0;
    bool haveAvailable = false;
    // /proc files report no size: read line by line until a read gives nothing.
    for (int lines = 0; lines < 256; ++lines) {
        // The limits on line length and on the number of reads end the loop even for an endless
        // file.
        const QByteArray line = file.readLine(256);
        if (line.isEmpty()) break;
        ReadField(line, "MemTotal:", total);
        haveAvailable |= ReadField(line, "MemAvailable:", available);
    }
    status.TotalPhysicalKB = total;
    // These tests prevent a division by zero and an unsigned wrap-around, and keep the result
    // within 0 to 100. A total of 1000 with 250 available gives 75.
    if (total > 0 && haveAvailable && available <= total)
        status.MemoryLoad =
            qRound(100.0 * static_cast<double>(total - available) / static_cast<double>(total));
    return status;
}

QString FormatPhysicalMemory(uint64_t kilobytes) {
    QLocale locale;
    // Qt's C locale omits group separators by default; clearing the option brings them back.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<qulonglong>(kilobytes)) + " KB";
}

QString FormatMemoryLoad(int percent) {
    return Format("%d %%", {percent});
}
