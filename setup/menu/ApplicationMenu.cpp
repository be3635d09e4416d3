#include "setup/menu/ApplicationMenu.h"

#include "platform/os/FileReplacement.h"
#include "platform/os/UserDirectories.h"
#include "setup/menu/DesktopEntry.h"
#include "setup/menu/MenuCommand.h"

#include <algorithm>

namespace {

Path MenuPath()
{
    return ConfigDirectory() / "menus/applications-merged/dayloom.menu";
}

Path DirectoryPath(const std::string& group)
{
    return DataDirectory() / "desktop-directories" / DirectoryFileName(group);
}

Path EntryPath(const std::string& fileName)
{
    return DataDirectory() / "applications" / fileName;
}

bool Write(const Path& path, const std::string& text)
{
    return MakeDirectories(path.parent_path()) && ReplaceFile(path, text);
}

bool Remove(const Path& path)
{
    return !PathExists(path) || RemoveFile(path);
}

DesktopEntry EntryFor(const MenuCommand& addItem)
{
    enum Position { CommandLine, Title, IconFile, IconIndex, X, Y, DefaultDirectory };
    return {addItem.Argument(CommandLine), addItem.Argument(Title), addItem.Argument(IconFile),
            addItem.Argument(DefaultDirectory)};
}

} // namespace

Outcome ApplicationMenu::Open(const Listener&)
{
    const std::optional<std::string> text = PathExists(MenuPath()) ? ReadWholeFile(MenuPath()) : "";
    if (!text)
        return Outcome::NoService;
    Groups = ParseMenuFile(*text);
    return Outcome::Done;
}

Outcome ApplicationMenu::Execute(const std::string& commands)
{
    const auto parsed = FitsDesktopEntry(commands) ? ParseCommands(commands) : std::nullopt;
    const bool done = parsed && std::ranges::all_of(*parsed, [&](const MenuCommand& each) { return Run(each); });
    return done ? Outcome::Done : Outcome::NotProcessed;
}

Outcome ApplicationMenu::Request(const std::string& item, std::string& reply)
{
    if (item == GroupList) {
        for (const auto& [name, entries] : Groups)
            reply += name + ReplyLineEnd;
        return Outcome::Done;
    }
    if (!Groups.contains(item))
        return Outcome::NotProcessed;
    for (const std::string& entry : Groups[item])
        reply += entry + ReplyLineEnd;
    return Outcome::Done;
}

bool ApplicationMenu::Run(const MenuCommand& command)
{
    const std::string subject = command.Argument(0);
    if (command.Name == "CreateGroup")
        return CreateGroup(subject);
    if (command.Name == "ShowGroup")
        return ActivateGroup(subject);
    if (command.Name == "DeleteGroup")
        return DeleteGroup(subject);
    if (command.Name == "AddItem")
        return AddItem(EntryFor(command));
    // To replace an item is to delete it and keep its place for the next one, and this menu has no places.
    if (command.Name == "DeleteItem" || command.Name == "ReplaceItem")
        return DeleteItem(subject);
    return command.Name == "Reload" || command.Name == "ExitProgman";
}

bool ApplicationMenu::CreateGroup(const std::string& name)
{
    if (name.empty() || !Write(DirectoryPath(name), DirectoryEntryText(name)))
        return false;
    Groups.try_emplace(name);
    return SaveGroups() && ActivateGroup(name);
}

bool ApplicationMenu::ActivateGroup(const std::string& name)
{
    if (!Groups.contains(name))
        return false;
    ActiveGroup = name;
    return true;
}

bool ApplicationMenu::DeleteGroup(const std::string& name)
{
    const auto removeEntry = [](const std::string& entry) { return Remove(EntryPath(entry)); };
    if (!Groups.contains(name) || !std::ranges::all_of(Groups[name], removeEntry))
        return false;
    Groups.erase(name);
    return SaveGroups() && Remove(DirectoryPath(name));
}

bool ApplicationMenu::AddItem(const DesktopEntry& entry)
{
    const std::string fileName = EntryFileName(entry.Program.filename());
    if (!entry.Program.has_filename() || !Write(EntryPath(fileName), ApplicationEntryText(entry)))
        return false;

    for (auto& [name, entries] : Groups)
        entries.erase(fileName);
    // Without a group, the desktop files the entry where it sees fit.
    if (Groups.contains(ActiveGroup))
        Groups[ActiveGroup].insert(fileName);
    return SaveGroups();
}

bool ApplicationMenu::DeleteItem(const std::string& title)
{
    if (!Groups.contains(ActiveGroup))
        return false;
    std::set<std::string>& entries = Groups[ActiveGroup];
    const auto found = std::ranges::find_if(entries, [&](auto& each) { return EntryHasTitle(EntryPath(each), title); });
    if (found == entries.end() || !Remove(EntryPath(*found)))
        return false;
    entries.erase(found);
    return SaveGroups();
}

bool ApplicationMenu::SaveGroups() const
{
    return Write(MenuPath(), MenuFileText(Groups));
}
