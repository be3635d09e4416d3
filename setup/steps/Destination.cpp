#include "setup/steps/Destination.h"

#include "platform/os/Strings.h"
#include "platform/os/UserDirectories.h"
#include "setup/steps/SetupError.h"

#include <cinttypes>

namespace {

Path NearestExisting(Path path)
{
    while (!PathExists(path) && path.has_relative_path())
        path = path.parent_path();
    return path;
}

} // namespace

std::optional<Path> CheckPath(const std::string& typed)
{
    if (typed.starts_with("~/"))
        return HomeDirectory().string() + typed.substr(1);
    if (typed.starts_with('/'))
        return typed;
    ShowSetupError("Invalid path entered.");
    return std::nullopt;
}

bool CheckDiskSpace(const Path& destination, int64_t needed)
{
    if (needed <= 0) {
        ShowSetupError("Disk space needed is zero - can't run setup.");
        return false;
    }
    const std::optional<int64_t> available = FreeSpace(NearestExisting(destination));
    if (!available) {
        ShowSetupError("Error getting disk space");
        return false;
    }
    if (*available < needed) {
        ShowSetupError(
            Printf("%" PRId64 " bytes needed, Drive /: only has %" PRId64 " bytes available\n", needed, *available));
        return false;
    }
    return true;
}

bool CheckFileName(const std::string& name)
{
    if (!name.empty() && name != "." && name != ".." && !HasDirectoryPart(name))
        return true;
    ShowSetupError("'" + name + "' is not a plain file name - can't install it.");
    return false;
}

bool HasDirectoryPart(std::string_view name)
{
    return name.find_first_of("/\\") != std::string_view::npos;
}

void MakeInstallDir(const Path& destination)
{
    // The first file that cannot be created reports the trouble, with its whole path.
    std::ignore = MakeDirectories(destination);
}
