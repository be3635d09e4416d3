/*
 * Records what an installation makes, step by step, and reverses it unless Keep comes first. Keep
 * and TakeBack share IsDone, so whichever runs first settles the matter and the destructor then
 * does nothing.
 */
#include "setup/steps/Undo.h"

#include "platform/os/SystemCalls.h"
#include "setup/steps/SetupError.h"

#include <cerrno>
#include <ranges>

namespace {

bool IsFolder(const Path& path)
{
    struct stat status = {};
    return SystemCalls::Current().PathStatus(path.c_str(), status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

Undo::~Undo()
{
    TakeBack();
}

bool Undo::MakeFolders(const Path& folder)
{
    // "/opt/app/" ends in an empty name and goes on as "/opt/app". The root is its own parent, so
    // it must not recurse here.
    if (!folder.has_filename() && folder.has_relative_path())
        return MakeFolders(folder.parent_path());
    if (folder.empty() || IsFolder(folder))
        return true;
    if (folder.has_relative_path() && !MakeFolders(folder.parent_path()))
        return false;
    if (SystemCalls::Current().MakeDirectory(folder.c_str()) == 0) {
        Folders.push_back(folder);
        return true;
    }
    // Saved at once, because the check below makes a system call that can change errno.
    const int error = errno;
    // Someone else may just have made it.
    if (IsFolder(folder))
        return true;
    // What stands there is no folder.
    errno = error == EEXIST ? ENOTDIR : error;
    ShowSetupError("Can't create the folder " + folder.string() + ": " + SystemReason());
    return false;
}

void Undo::Keep()
{
    if (std::exchange(IsDone, true))
        return;
    for (const KeptFile& file : Kept)
        SystemCalls::Current().Remove(file.Kept.c_str());
}

void Undo::TakeBack()
{
    if (std::exchange(IsDone, true))
        return;
    SystemCalls& system = SystemCalls::Current();
    for (const Path& file : Files)
        system.Remove(file.c_str());
    // Newest first, so a file replaced twice ends with its oldest contents.
    for (const KeptFile& file : std::views::reverse(Kept))
        system.Rename(file.Kept.c_str(), file.File.c_str());
    // Parents were recorded before their children, and a folder must be empty to go.
    for (const Path& folder : std::views::reverse(Folders))
        system.RemoveDirectory(folder.c_str());
}
