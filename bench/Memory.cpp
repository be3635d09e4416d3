/*
 * Reads the peak resident memory of a process from /proc on Linux, and measures a piece of work by
 * how far it raises that peak.
 */
#include "bench/Memory.h"

#include "platform/os/Strings.h"

#include <cmath>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

double PeakMegabytes(pid_t process)
{
    constexpr std::string_view key = "VmHWM:";
    constexpr double kilobytesPerMegabyte = 1024;

    std::ifstream status(Printf("/proc/%d/status", process));
    for (std::string line; std::getline(status, line);) {
        // stod skips the blanks and stops at the unit: "2048 kB" gives 2.
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / kilobytesPerMegabyte;
    }
    return NAN;
}

double MegabytesTakenBy(const std::function<void()>& work)
{
    constexpr int resetPeak = 5;

    // Memory that was freed earlier would otherwise be used again without showing.
    ::malloc_trim(0);
    // Without the reset, an earlier, higher peak would hide the rise. The flush makes the write
    // happen before the stream is tested.
    if (!(std::ofstream("/proc/self/clear_refs") << resetPeak << std::flush))
        return NAN;
    const double before = PeakMegabytes(::getpid());
    work();
    return PeakMegabytes(::getpid()) - before;
}
