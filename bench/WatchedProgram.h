#pragma once

#include "tests/support/desktop/VirtualDesktop.h"

// A real program on a desktop of its own, watched from outside: by the pixels on the screen and by what the kernel
// says of it.
class WatchedProgram {
public:
    struct StartUp {
        double Milliseconds;
        double Megabytes;
    };

    explicit WatchedProgram(Path program);

    const VirtualDesktop& Desktop() const { return Screen; }

    // Starts the program and waits until it has come to rest, to learn what it shows then. This warms the caches too.
    [[nodiscard]] bool Settle();
    // Starts it afresh, and stops the clock when that picture is on the screen again.
    [[nodiscard]] std::optional<StartUp> MeasureStart();
    // How often the running program stirs in this time.
    int CountWakings(std::chrono::seconds period) const;

private:
    std::string Picture() const;
    bool Stop();
    bool StirsWithin(std::chrono::milliseconds period) const;

    Path Program;
    VirtualDesktop Screen;
    std::optional<File> Pixels;
    std::string EmptyPicture;
    std::string SettledPicture;
    std::unique_ptr<ChildProcess> Process;
};
