#pragma once

#include "store/engine/DataBase.h"
#include "store/schedule/VitalTaskInfo.h"
#include "views/sharing/NodeTree.h"

#include <unordered_map>

class TAssigneeNode : public TStringNode {
public:
    TAssigneeNode(std::string name, int id);

    const std::string Name;
    const int AssigneeId; // Unique in the tree, from 1 on. It chooses the assignee's colour.
};

class TFileNode : public TStringNode {
public:
    TFileNode(Path name, ::FileId id);

    const Path FileName; // The full path of a shared calendar, the title of the open one.
    const ::FileId FileId;
    // Every layout looks up the assignee of every task.
    std::unordered_map<std::string, const TAssigneeNode*> AssigneesByName;
};

// The open calendar and the shared ones, each with its assignees below it. The tree numbers the files, and a node's
// Selected flag says whether its tasks are shown.
class TSharedCalendar : public TNodeTree {
public:
    TSharedCalendar(ErrorSink& errors, Path settingsFile);
    // Records the shared files in the settings file.
    ~TSharedCalendar();

    // The shared files in the order in which they were added, so that the next start adds them as the user did.
    void SaveSettings() const;
    // What SaveSettings recorded, in its order.
    std::vector<Path> RememberedFiles() const;

    // Makes the node of the open calendar anew, with it and all its assignees shown.
    void SetPrimaryFile(TDataBase& database);
    // Nothing when there is no such file, or when it cannot be read, which the ErrorSink has then been told.
    [[nodiscard]] std::optional<FileId> OpenSharedFile(const Path& path);
    // A node for a shared file whose assignees are read later, with its tasks, by ReadAssignees. It stays in the tree
    // and in the settings whether or not the file can be read.
    FileId AddSharedFile(const Path& path);
    // Gives the file's node the assignees of `database`. Those that it had keep their colour and their shown flag.
    void ReadAssignees(FileId file, TDataBase& database);
    // The open calendar is never closed here.
    void CloseFile(FileId file);
    void CloseAll();

    TFileNode* FindFile(FileId file) const;
    // Newest first.
    std::vector<const TFileNode*> SharedFiles() const;

    const TAssigneeNode* FindAssignee(const std::string& name, FileId file) const;
    bool IsAssigneeVisible(const std::string& name, FileId file) const;
    // One walk at a time through the assignees, newest file and newest assignee first. Null at the end.
    const TAssigneeNode* NextAssignee(bool restart);
    const TAssigneeNode* NextVisibleAssignee(bool restart);

private:
    void AddFile(const Path& name, FileId file, TDataBase& database);
    void LoadAssignees(std::vector<AssigneeRecord> assignees, TFileNode& file);

    ErrorSink& Errors;
    Path SettingsFile;
    TNodeView& NodeView;
    int NextAssigneeId = 1;
    FileId NextFileId = 1;
    size_t FileCursor = 0;
    size_t AssigneeCursor = 0;
};
