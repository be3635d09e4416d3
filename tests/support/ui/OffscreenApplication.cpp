#include "tests/support/ui/OffscreenApplication.h"

#include "tests/support/plain/LibraryLeaks.h"

extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return LibraryLeaks;
}

namespace {

QtMessageHandler PrintMessage = nullptr;

// Without a display, Qt remarks on every window that it cannot raise or size.
void PrintUnlessAboutTheDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        PrintMessage(type, context, message);
}

} // namespace

OffscreenApplication::OffscreenApplication(int& argc, char** argv)
    : Application(argc, argv)
{
    PrintMessage = qInstallMessageHandler(PrintUnlessAboutTheDisplay);
}
