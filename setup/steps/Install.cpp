#include "setup/steps/Install.h"

#include "setup/menu/DdeProgMan.h"
#include "setup/steps/CopyFiles.h"
#include "setup/steps/Destination.h"
#include "setup/steps/SetupError.h"
#include "setup/steps/SetupScript.h"

namespace {

void CreateProgramGroup(const SetupScript& script, Conversation& menu)
{
    if (const std::string name = script.GroupName(); name.empty())
        ShowSetupError("No Group name in SETUP.INI");
    else
        DdeProgMan(menu).CreateGroup(name);
}

ProgramItem ItemFor(const ItemEntry& entry, const Path& destination)
{
    ProgramItem item{.CommandLine = destination / entry.Key, .Title = entry.Title};
    if (!entry.IconFile.empty())
        item.IconFile = HasDirectoryPart(entry.IconFile) ? Path(entry.IconFile) : destination / entry.IconFile;
    return item;
}

void AddProgramItems(const SetupScript& script, const Path& destination, Conversation& menu)
{
    DdeProgMan client(menu);
    for (const ItemEntry& entry : script.Items()) {
        if (CheckFileName(entry.Key))
            client.AddItem(ItemFor(entry, destination));
    }
}

} // namespace

bool Install(const SetupScript& script, const std::string& typedPath, CopyProgress& progress, Conversation& menu)
{
    const std::optional<Path> destination = CheckPath(typedPath);
    if (!destination || !CheckDiskSpace(*destination, script.SizeNeeded()))
        return false;

    MakeInstallDir(*destination);
    if (!CopyFiles(script, *destination, progress))
        return false;

    CreateProgramGroup(script, menu);
    AddProgramItems(script, *destination, menu);
    return true;
}
