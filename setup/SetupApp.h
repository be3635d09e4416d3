#pragma once

#include "platform/os/File.h"

// The installer from start to end: the script, the background with its dialog, and the final box.
class SetupApp {
public:
    static constexpr int ScriptMissing = 99;

    explicit SetupApp(Path distribution);

    // The result is the program's exit code.
    int Run() const;

private:
    Path Distribution;
};
