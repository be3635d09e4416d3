#pragma once

#include "platform/os/File.h"
#include "setup/menu/Conversation.h"
#include "setup/menu/MenuFile.h"

struct DesktopEntry;
struct MenuCommand;

// The freedesktop application menu as the service behind a conversation: a group is a submenu and an item is a desktop
// entry, both in the user's own directories. An entry is named for its program, so adding it again replaces it. What
// this menu has no counterpart for (reloading, exiting, an item's place or hot key) is accepted and does nothing.
class ApplicationMenu : public Conversation {
public:
    Outcome Open(const Listener& listener) override;
    void Close() override {}
    Outcome Execute(const std::string& commands) override;
    // A group is described by the file names of its entries.
    Outcome Request(const std::string& item, std::string& reply) override;
    std::string Trouble() const override { return Trouble_; }

private:
    bool Run(const MenuCommand& command);
    bool CreateGroup(const std::string& name);
    bool ActivateGroup(const std::string& name);
    bool DeleteGroup(const std::string& name);
    bool AddItem(const DesktopEntry& entry);
    bool DeleteItem(const std::string& title);
    bool SaveGroups();
    bool Write(const Path& path, const std::string& text, const std::string& what);
    bool Remove(const Path& path, const std::string& what);
    bool Fail(const std::string& text);

    Submenus Groups;
    std::string ActiveGroup;
    std::string Trouble_;
};
