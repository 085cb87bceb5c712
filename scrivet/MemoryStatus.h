#pragma once

#include <QString>
#include <cstdint>

// The computer's memory figures the About box shows.
struct TMemoryStatus {
    uint64_t TotalPhysicalKB = 0; // physical memory, in kilobytes
    int MemoryLoad = 0;           // percentage of memory in use, 0 to 100
};

// Reads the figures from a file in the form of /proc/meminfo ("MemTotal:  524288 kB" and
// "MemAvailable: ..."); the memory in use is what is not available. Figures it cannot read
// stay 0.
TMemoryStatus ReadMemoryStatus(const QString& path = "/proc/meminfo");

// "524,288 KB": kilobytes with the user's thousands separators.
QString FormatPhysicalMemory(uint64_t kilobytes);
// "42 %".
QString FormatMemoryLoad(int percent);
