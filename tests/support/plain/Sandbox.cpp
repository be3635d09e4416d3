#include "tests/support/plain/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TempDirectory::TempDirectory()
{
    std::string name = std::filesystem::temp_directory_path() / "dayloom-test-XXXXXX";
    if (!::mkdtemp(name.data()))
        std::abort();
    Root_ = name;
}

TempDirectory::~TempDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(Root_, ignored);
}

std::vector<std::string> TempDirectory::Entries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Root_))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

ScopedVariable::ScopedVariable(std::string name, const std::string& value)
    : Name(std::move(name))
{
    if (const char* previous = std::getenv(Name.c_str()))
        Previous = previous;
    ::setenv(Name.c_str(), value.c_str(), 1);
    ::tzset();
}

ScopedVariable::~ScopedVariable()
{
    if (Previous)
        ::setenv(Name.c_str(), Previous->c_str(), 1);
    else
        ::unsetenv(Name.c_str());
    ::tzset();
}

Sandbox::Sandbox()
{
    for (const auto& [name, value] : MachineShutOut)
        ShutOut.emplace_back(name, value);
}

// These make plain calls to the system. A stream of the standard library would take longer than the store does to
// open a small calendar, which the fuzz targets do many times a second.
void WriteFile(const Path& path, std::string_view bytes)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    bool isWritten = file >= 0;
    while (isWritten && !bytes.empty()) {
        const ssize_t count = ::write(file, bytes.data(), bytes.size());
        isWritten = count > 0 || (count < 0 && errno == EINTR);
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
    }
    if (file >= 0 && ::close(file) != 0)
        isWritten = false;
    EXPECT_TRUE(isWritten) << "Cannot write " << path;
}

std::string ReadFile(const Path& path)
{
    std::string bytes;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status = {};
    bool isRead = file >= 0 && ::fstat(file, &status) == 0;
    // A byte more than the file holds, so that the read after the first finds its end.
    bytes.resize(static_cast<size_t>(status.st_size) + 1);
    size_t size = 0;
    for (ssize_t count = 1; isRead && count != 0;) {
        if (size == bytes.size())
            bytes.resize(2 * size);
        count = ::read(file, bytes.data() + size, bytes.size() - size);
        isRead = count >= 0 || errno == EINTR;
        size += static_cast<size_t>(std::max<ssize_t>(count, 0));
    }
    bytes.resize(size);
    if (file >= 0)
        ::close(file);
    EXPECT_TRUE(isRead) << "Cannot read " << path;
    return bytes;
}
