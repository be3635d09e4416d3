#include "tests/support/plain/LibraryLeaks.h"
#include "tests/support/plain/Sandbox.h"

#include <QApplication>

#include <gmock/gmock.h>

extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return LibraryLeaks;
}

int main(int argc, char** argv)
{
    const Sandbox sandbox;
    const ScopedVariable platform("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
