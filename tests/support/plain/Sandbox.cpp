#include "tests/support/plain/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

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

void WriteFile(const Path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary);
    EXPECT_TRUE(file << bytes << std::flush) << "Cannot write " << path;
}

std::string ReadFile(const Path& path)
{
    const std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "Cannot read " << path;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}
