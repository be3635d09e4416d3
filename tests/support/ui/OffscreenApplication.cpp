#include "tests/support/ui/OffscreenApplication.h"

#include "tests/support/plain/LibraryLeaks.h"

extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return LibraryLeaks;
}

OffscreenApplication::OffscreenApplication(int& argc, char** argv)
    : Application(argc, argv)
{
}
