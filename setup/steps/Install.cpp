#include "setup/steps/Install.h"

#include "setup/menu/DdeProgMan.h"
#include "setup/steps/CopyFiles.h"
#include "setup/steps/Destination.h"
#include "setup/steps/SetupError.h"
#include "setup/steps/SetupScript.h"
#include "setup/steps/Stopping.h"
#include "setup/steps/Undo.h"

namespace {

bool CreateProgramGroup(const SetupScript& script, Conversation& menu)
{
    if (const std::string name = script.GroupName(); !name.empty())
        return DdeProgMan(menu).CreateGroup(name);
    ShowSetupError("No Group name in SETUP.INI");
    return false;
}

ProgramItem ItemFor(const ItemEntry& entry, const Path& destination)
{
    ProgramItem item{.CommandLine = destination / entry.Key, .Title = entry.Title};
    if (!entry.IconFile.empty())
        item.IconFile = HasDirectoryPart(entry.IconFile) ? Path(entry.IconFile) : destination / entry.IconFile;
    return item;
}

// The count of items that the menu took.
size_t AddProgramItems(const SetupScript& script, const Path& destination, Conversation& menu)
{
    DdeProgMan client(menu);
    size_t added = 0;
    for (const ItemEntry& entry : script.Items()) {
        if (CheckFileName(entry.Key) && client.AddItem(ItemFor(entry, destination)))
            ++added;
    }
    return added;
}

// A group that got none of its items would stand empty in the menu.
void RemoveIfEmpty(const std::string& group, Conversation& menu)
{
    DdeProgMan client(menu);
    if (client.RequestGroup(group) && client.GetData().empty())
        client.DeleteGroup(group);
}

// A failure, or a request to stop, leaves the destination as it was rather than half an installation. A request to
// stop is carried out once that is done.
bool PlaceFiles(const SetupScript& script, const Path& destination, CopyProgress& progress)
{
    const HeldStop stop;
    Undo undo;
    if (!undo.MakeFolders(destination) || !CopyFiles(script, destination, progress, undo))
        return false;
    undo.Keep();
    return true;
}

} // namespace

Installed Install(const SetupScript& script, const std::string& typedPath, CopyProgress& progress, Conversation& menu)
{
    const std::optional<Path> destination = CheckPath(typedPath);
    if (!destination || !CheckDiskSpace(script, *destination))
        return Installed::No;

    if (!PlaceFiles(script, *destination, progress))
        return Installed::No;
    const bool grouped = CreateProgramGroup(script, menu);
    const std::vector<ItemEntry> items = script.Items();
    const size_t added = AddProgramItems(script, *destination, menu);
    if (grouped && added == 0 && !items.empty())
        RemoveIfEmpty(script.GroupName(), menu);
    // Without its group an entry still stands in the menu, where the desktop files it.
    return added == items.size() ? Installed::Yes : Installed::WithoutMenuEntry;
}
