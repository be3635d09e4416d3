#pragma once

#include "tests/support/plain/Sandbox.h"

#include <QApplication>

// Qt with no display, and away from the user's home.
class OffscreenApplication {
public:
    OffscreenApplication(int& argc, char** argv);

private:
    const Sandbox Surroundings;
    const ScopedVariable Platform{"QT_QPA_PLATFORM", "offscreen"};
    const QApplication Application;
};
