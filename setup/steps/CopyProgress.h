#pragma once

#include <string>

// Whoever watches the files being copied.
class CopyProgress {
public:
    virtual ~CopyProgress() = default;

    // Before each file. The percentage counts that file as done.
    virtual void BeginFile(const std::string& description, int percent) = 0;
    // After the last file, or the one that failed.
    virtual void EndCopying() = 0;
};
