#pragma once

#include "setup/menu/Conversation.h"

#include <optional>

// An item of a group. The fields are sent in this order, up to the first that is not given.
struct ProgramItem {
    struct Place {
        int X = 0;
        int Y = 0;
    };

    std::string CommandLine;
    std::optional<std::string> Title;
    std::optional<std::string> IconFile;
    std::optional<int> IconIndex;
    std::optional<Place> Position;
    std::optional<std::string> DefaultDirectory;
    std::optional<std::string> HotKey;
    std::optional<bool> Minimize;
};

// The client of the service that keeps the program groups. An operation connects when it has to, and reports a failed
// exchange in a box, so a caller with nothing else to do about it may ignore the result.
class DdeProgMan {
public:
    explicit DdeProgMan(Conversation& conversation);
    ~DdeProgMan();
    DdeProgMan(const DdeProgMan&) = delete;
    DdeProgMan& operator=(const DdeProgMan&) = delete;

    bool Connect();

    // Creating or showing a group makes it the active one, on which the item operations work.
    bool CreateGroup(const std::string& name);
    bool CreateGroup(const std::string& name, const std::string& groupFile);
    bool ShowGroup(const std::string& name, int showCommand);
    bool DeleteGroup(const std::string& name);
    bool Reload(const std::string& name);

    bool AddItem(const ProgramItem& item);
    bool ReplaceItem(const std::string& name);
    bool DeleteItem(const std::string& name);

    bool ExecuteRaw(const std::string& text);
    bool ExitProgman();

    // The reply to a request is kept until the next one, or FreeData.
    bool RequestGroups();
    bool RequestGroup(const std::string& name);
    const std::string& GetData() const { return Reply; }
    void FreeData() { Reply.clear(); }

private:
    enum class Transaction { Execute, Request };

    bool Execute(const std::string& command, const std::string& arguments);
    bool Transact(Transaction type, const std::string& text);

    Conversation& Service;
    bool IsConnected = false;
    std::string Reply;
};
