#pragma once

#include <functional>
#include <sys/types.h>

// The most memory that a process has had resident.
double PeakMegabytes(pid_t process);

// How far the resident memory of this process rises while `work` runs.
double MegabytesTakenBy(const std::function<void()>& work);
