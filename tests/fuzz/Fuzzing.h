#pragma once

#include "platform/os/SystemCalls.h"

#include <cstdlib>

// What the fuzz targets share.

// Waiting for the disk would take most of the time.
class UnflushedSystem : public SystemCalls {
public:
    int Sync(int /*descriptor*/) override { return 0; }

private:
    Override Installed{*this};
};

inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}
