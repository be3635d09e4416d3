/*
 * Checks what the user typed as destination, the room on its disk and the names of the files to
 * install. Each check that refuses shows its own box, so a caller only has to stop.
 */
#include "setup/steps/Destination.h"

#include "platform/os/Strings.h"
#include "platform/os/UserDirectories.h"
#include "setup/steps/CopyFiles.h"
#include "setup/steps/SetupError.h"
#include "setup/steps/SetupScript.h"

#include <algorithm>
#include <cinttypes>

namespace {

// Climbs until something exists: /opt/a/b gives /opt if only that is there. The root has no
// relative part, which ends the loop at the latest.
Path NearestExisting(Path path)
{
    while (!PathExists(path) && path.has_relative_path())
        path = path.parent_path();
    return path;
}

} // namespace

std::optional<Path> CheckPath(const std::string& typed)
{
    // The slash is kept, so "~/x" becomes the home directory followed by "/x". A lone "~" or
    // "~name/x" is refused below.
    if (typed.starts_with("~/"))
        return HomeDirectory().string() + typed.substr(1);
    if (typed.starts_with('/'))
        return typed;
    ShowSetupError("Invalid path entered.");
    return std::nullopt;
}

bool CheckDiskSpace(const SetupScript& script, const Path& destination)
{
    if (script.SizeNeeded() <= 0) {
        ShowSetupError("Disk space needed is zero - can't run setup.");
        return false;
    }
    const Path existing = NearestExisting(destination);
    const std::optional<Space> space = FreeSpace(existing);
    if (!space) {
        ShowSetupError("Error getting disk space for " + existing.string() + ": " + SystemReason());
        return false;
    }
    // A file system gives whole blocks, to each file and to each folder that is still to be made.
    int64_t folders = 0;
    // "/a/b/" has an empty last part and "/a/b" as its parent, so the closing slash must not count
    // as a folder.
    for (Path folder = destination; folder != existing && folder.has_relative_path(); folder = folder.parent_path())
        folders += folder.has_filename() ? 1 : 0;
    // SpaceTaken counts a file it cannot read as zero, so the script's own figure serves as the
    // lower limit. With blocks of 4096 bytes, two folders to be made add 8192.
    const int64_t needed =
        std::max(script.SizeNeeded(), SpaceTaken(script, space->BlockSize)) + folders * space->BlockSize;
    if (space->Available < needed) {
        ShowSetupError(Printf("%" PRId64 " bytes needed, the disk that holds %s only has %" PRId64 " bytes available\n",
                              needed, existing.c_str(), space->Available));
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
