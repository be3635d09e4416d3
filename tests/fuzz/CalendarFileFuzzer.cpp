// Takes any bytes as a calendar file and works the store alone, which is quick: opens the file for writing, reads every
// record and link and expands every task. Then it saves the file, which must read back as it stood. Changes to such
// files are left to the calendar target.

#include "tests/fuzz/Contents.h"
#include "tests/support/plain/Sandbox.h"

#include <cstdlib>

// A calendar on a disk would take most of the time, so it goes into memory where the system has a place for that.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    if (std::filesystem::is_directory("/dev/shm"))
        ::setenv("TMPDIR", "/dev/shm", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t majorOffset = 5;

    static const TempDirectory directory;
    const FixedClock clock({2026, 12, 26});
    UnflushedSystem system;
    const Path path = directory / "fuzzed.DLM";
    const std::string bytes(data, data + size);
    WriteFile(path, bytes);

    RecordedErrors errors;
    TDataBase database(path, errors);
    if (!database.Open(TDataBase::OpenMode::ReadWrite))
        return 0;
    // Only an older file is upgraded.
    Require(ReadFile(path) == bytes || (size > majorOffset && data[majorOffset] < FileStamp::CurrentMajor));
    const Contents found = ReadEverything(database);
    TaskIndex tasks;
    Require(tasks.Load(database, OwnFile) && tasks.size() == database.TaskCount());
    ExpandEveryTask(tasks);

    // A save writes the file whole, in the usual order.
    Require(database.Save());
    Require(database.Open(TDataBase::OpenMode::ReadOnly) && ReadEverything(database) == found);
    Require(errors.Errors.empty());
    return 0;
}
