/*
 * Carries out textual menu commands by writing and removing files in the user's configuration and
 * data directories. Open reads the menu file into Groups, the commands change Groups and the entry
 * files, and SaveGroups writes the menu file anew from Groups. Open must therefore come first, or
 * the groups already in the file would be lost. ActiveGroup links one command to the next:
 * creating or showing a group makes it the one that later items are added to or deleted from. A
 * failing step leaves its reason in Trouble_ for the client to fetch.
 */
#include "setup/menu/ApplicationMenu.h"

#include "platform/os/FileReplacement.h"
#include "platform/os/UserDirectories.h"
#include "setup/menu/DesktopEntry.h"
#include "setup/menu/MenuCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <tuple>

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

// The enumeration counts the command's arguments from 0, which puts the default directory at 6.
// The positions passed over are listed only to keep that count right.
DesktopEntry EntryFor(const MenuCommand& addItem)
{
    enum Position { CommandLine, Title, IconFile, IconIndex, X, Y, DefaultDirectory };
    return {addItem.Argument(CommandLine), addItem.Argument(Title), addItem.Argument(IconFile),
            addItem.Argument(DefaultDirectory)};
}

} // namespace

Outcome ApplicationMenu::Open(const Listener&)
{
    Trouble_.clear();
    // A missing menu file is read as an empty text, so a first installation is no error; only a
    // file that exists but cannot be read is one.
    const std::optional<std::string> text = PathExists(MenuPath()) ? ReadWholeFile(MenuPath()) : "";
    if (!text) {
        Fail("Can't read the menu file " + MenuPath().string() + ": " + std::strerror(errno) + ".");
        return Outcome::NoService;
    }
    Groups = ParseMenuFile(*text);
    return Outcome::Done;
}

Outcome ApplicationMenu::Execute(const std::string& commands)
{
    Trouble_.clear();
    const auto parsed = FitsDesktopEntry(commands) ? ParseCommands(commands) : std::nullopt;
    // Stops at the first command that fails. Commands before it keep their effect: if the second
    // of three fails, the first stays done and the third is not tried.
    const bool done = parsed && std::ranges::all_of(*parsed, [&](const MenuCommand& each) { return Run(each); });
    // Some refusals give no reason, such as an unknown command, an empty group name or a program
    // path without a file name; they get this general text. A more exact reason is kept.
    if (!done && Trouble_.empty())
        Fail("The application menu cannot take the command " + commands + ".");
    return done ? Outcome::Done : Outcome::NotProcessed;
}

// Appends to the reply and does not clear it, so the caller must pass an empty string to get this
// answer alone.
Outcome ApplicationMenu::Request(const std::string& item, std::string& reply)
{
    if (item == GroupList) {
        for (const auto& [name, entries] : Groups)
            reply += name + ReplyLineEnd;
        return Outcome::Done;
    }
    Trouble_.clear();
    if (!Groups.contains(item)) {
        Fail("The application menu has no group \"" + item + "\".");
        return Outcome::NotProcessed;
    }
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
    // These two succeed without doing anything. Any other name is refused, which ends the whole
    // Execute.
    return command.Name == "Reload" || command.Name == "ExitProgman";
}

// The description is written before the menu file, so that the menu file does not name a submenu
// whose description could not be written.
bool ApplicationMenu::CreateGroup(const std::string& name)
{
    if (name.empty() || !Write(DirectoryPath(name), DirectoryEntryText(name), "the submenu's description"))
        return false;
    // A group that already exists keeps its entries, and isNew is then false, so a failed save
    // undoes only a group that this call added.
    const bool isNew = Groups.try_emplace(name).second;
    if (SaveGroups())
        return ActivateGroup(name);
    // A description that no submenu uses would be left over.
    if (isNew) {
        Groups.erase(name);
        std::ignore = RemoveFile(DirectoryPath(name));
    }
    return false;
}

bool ApplicationMenu::ActivateGroup(const std::string& name)
{
    if (!Groups.contains(name))
        return Fail("The application menu has no group \"" + name + "\".");
    ActiveGroup = name;
    return true;
}

// If an entry cannot be removed, the group stays known and the call can be repeated; entries
// already gone then count as removed. ActiveGroup may go on naming the deleted group, which is why
// AddItem and DeleteItem look it up in Groups first.
bool ApplicationMenu::DeleteGroup(const std::string& name)
{
    const auto removeEntry = [&](const std::string& entry) { return Remove(EntryPath(entry), "the menu entry"); };
    if (!Groups.contains(name))
        return Fail("The application menu has no group \"" + name + "\".");
    if (!std::ranges::all_of(Groups[name], removeEntry))
        return false;
    Groups.erase(name);
    return SaveGroups() && Remove(DirectoryPath(name), "the submenu's description");
}

bool ApplicationMenu::AddItem(const DesktopEntry& entry)
{
    const std::string fileName = EntryFileName(entry.Program.filename());
    if (!entry.Program.has_filename())
        return false;
    if (!Write(EntryPath(fileName), ApplicationEntryText(entry), "the menu entry"))
        return false;

    // Keeps an entry in one group at most. If it was in another group before, adding it again
    // moves it to the active one.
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
        return Fail("The application menu has no group to take \"" + title + "\" from.");
    std::set<std::string>& entries = Groups[ActiveGroup];
    const auto found = std::ranges::find_if(entries, [&](auto& each) { return EntryHasTitle(EntryPath(each), title); });
    if (found == entries.end())
        return Fail("The group \"" + ActiveGroup + "\" has no item \"" + title + "\".");
    // The file goes before its name in the set: the path is made from that name, and if the
    // removal fails, the group still lists the entry.
    if (!Remove(EntryPath(*found), "the menu entry"))
        return false;
    entries.erase(found);
    return SaveGroups();
}

bool ApplicationMenu::SaveGroups()
{
    // A menu file without a group would add nothing to the menu.
    if (Groups.empty())
        return Remove(MenuPath(), "the menu file");
    return Write(MenuPath(), MenuFileText(Groups), "the menu file");
}

bool ApplicationMenu::Write(const Path& path, const std::string& text, const std::string& what)
{
    if (MakeDirectories(path.parent_path()) && ReplaceFile(path, text))
        return true;
    return Fail("Can't write " + what + " " + path.string() + ": " + std::strerror(errno) + ".");
}

// A file that is not there counts as removed, so that a deletion that broke off halfway can be
// repeated.
bool ApplicationMenu::Remove(const Path& path, const std::string& what)
{
    if (!PathExists(path) || RemoveFile(path))
        return true;
    return Fail("Can't remove " + what + " " + path.string() + ": " + std::strerror(errno) + ".");
}

// Returns false in every case, so that a caller can record the reason and fail in one statement.
bool ApplicationMenu::Fail(const std::string& text)
{
    Trouble_ = text;
    return false;
}
