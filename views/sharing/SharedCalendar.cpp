/*
 * Keeps a tree with the calendar files on its first level and their assignees on the second, and
 * tells which of them are shown. A file enters through AddFile, which reads its assignees at once,
 * or through AddSharedFile as a bare node that ReadAssignees fills later; both ways end in
 * LoadAssignees. What stands directly under Root is cast to TFileNode unchecked, so nothing else
 * may be added there. Reloading or closing a file deletes nodes, and pointers to them that were
 * handed out before then dangle.
 */
#include "views/sharing/SharedCalendar.h"

#include "platform/os/Profile.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TextConversion.h"
#include "views/sharing/NodeView.h"

namespace {

constexpr std::string_view Section = "Shared";

} // namespace

// The base is built before the members, so the text is made from `name` before Name takes the
// string over.
TAssigneeNode::TAssigneeNode(std::string name, int id)
    : TStringNode(FromCalendarText(name))
    , Name(std::move(name))
    , AssigneeId(id)
{
    // A new assignee starts out shown; LoadAssignees then puts back the flag of one it knew.
    Selected = true;
}

TFileNode::TFileNode(Path name, ::FileId id)
    : TStringNode(FromPath(name))
    , FileName(std::move(name))
    , FileId(id)
{
    Selected = true;
}

TSharedCalendar::TSharedCalendar(ErrorSink& errors, Path settingsFile)
    : Errors(errors)
    , SettingsFile(std::move(settingsFile))
    , NodeView(AddView(std::make_unique<TStringView>()))
{
    NodeView.SetExpandedBitmap(LoadIcon(Picture::Expanded));
    NodeView.SetCollapsedBitmap(LoadIcon(Picture::Collapsed));
    NodeView.SetLeafBitmap(LoadIcon(Picture::Leaf));
}

TSharedCalendar::~TSharedCalendar()
{
    // The nodes belong to the base class, which is destroyed later, so the tree is still whole
    // here.
    SaveSettings();
}

void TSharedCalendar::SaveSettings() const
{
    Profile settings(SettingsFile);
    // Without this, a list that has become shorter would leave the higher numbers of the last save
    // behind.
    settings.RemoveSection(Section);
    int number = 0;
    const std::vector<const TFileNode*> files = SharedFiles();
    // SharedFiles gives the newest first, so the walk runs backwards: files added as A, then B,
    // become File0 = A and File1 = B.
    for (auto file = files.rbegin(); file != files.rend(); ++file)
        settings.Set(Section, "File" + std::to_string(number++), (*file)->FileName.native());
    std::ignore = settings.Save();
}

std::vector<Path> TSharedCalendar::RememberedFiles() const
{
    const Profile settings(SettingsFile);
    std::vector<Path> files;
    for (const std::string& key : settings.Keys(Section))
        files.emplace_back(settings.Get(Section, key));
    return files;
}

void TSharedCalendar::SetPrimaryFile(TDataBase& database)
{
    // The old node goes first, so LoadAssignees finds nothing to carry over, and each assignee
    // gets a new number and is shown.
    if (TFileNode* old = FindFile(OwnFile))
        RemoveNode(*old);
    AddFile(database.GetFileTitle(), OwnFile, database);
}

std::optional<FileId> TSharedCalendar::OpenSharedFile(const Path& path)
{
    TDataBase database(path, Errors);
    if (!PathExists(path) || !database.Open(TDataBase::OpenMode::ReadOnly))
        return std::nullopt;
    AddFile(path, NextFileId, database);
    // A number is used up only by a file that was opened; a failure above leaves both the tree and
    // the count as they were.
    return NextFileId++;
}

FileId TSharedCalendar::AddSharedFile(const Path& path)
{
    AddNode(Root, std::make_unique<TFileNode>(path, NextFileId), NodeView);
    return NextFileId++;
}

void TSharedCalendar::ReadAssignees(FileId file, TDataBase& database)
{
    // The file may have been closed since AddSharedFile; then the database is not read.
    if (TFileNode* node = FindFile(file))
        LoadAssignees(database.ReadAssignees(), *node);
}

void TSharedCalendar::AddFile(const Path& name, FileId file, TDataBase& database)
{
    auto node = std::make_unique<TFileNode>(name, file);
    LoadAssignees(database.ReadAssignees(), *node);
    AddNode(Root, std::move(node), NodeView);
}

// Replaces the assignees of a file, matching old and new by name within that file alone. If Ann
// was number 3 and hidden, and the next free number is 5, then reading Ann and Bob leaves Ann as 3
// and hidden, and makes Bob 5 and shown. A name that is missing from one reading and back in the
// next counts as new.
void TSharedCalendar::LoadAssignees(std::vector<AssigneeRecord> assignees, TFileNode& file)
{
    std::unordered_map<std::string, std::pair<int, bool>> known;
    for (const auto& [name, assignee] : file.AssigneesByName)
        known[name] = {assignee->AssigneeId, assignee->Selected};
    // The map points at nodes that Children owns, so both are emptied together, after `known` has
    // copied what must outlive them.
    file.AssigneesByName.clear();
    file.Children.clear();

    for (AssigneeRecord& assignee : assignees) {
        const auto old = known.find(assignee.Name);
        const int id = old == known.end() ? NextAssigneeId++ : old->second.first;
        auto node = std::make_unique<TAssigneeNode>(std::move(assignee.Name), id);
        node->Selected = old == known.end() || old->second.second;
        // This has to come before AddNode, which takes the node and leaves `node` null.
        file.AssigneesByName[node->Name] = node.get();
        AddNode(file, std::move(node), NodeView);
    }
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the tree, through the node.
void TSharedCalendar::CloseFile(FileId file)
{
    if (TFileNode* node = FindFile(file); node && file != OwnFile)
        RemoveNode(*node);
}

void TSharedCalendar::CloseAll()
{
    // SharedFiles returns a list of its own, so removing nodes from Root does not disturb this
    // loop.
    for (const TFileNode* file : SharedFiles())
        CloseFile(file->FileId);
}

TFileNode* TSharedCalendar::FindFile(FileId file) const
{
    for (const auto& child : Root.Children) {
        if (auto* node = static_cast<TFileNode*>(child.get()); node->FileId == file)
            return node;
    }
    return nullptr;
}

std::vector<const TFileNode*> TSharedCalendar::SharedFiles() const
{
    std::vector<const TFileNode*> files;
    for (const auto& child : Root.Children) {
        if (const auto* node = static_cast<const TFileNode*>(child.get()); node->FileId != OwnFile)
            files.push_back(node);
    }
    return files;
}

const TAssigneeNode* TSharedCalendar::FindAssignee(const std::string& name, FileId file) const
{
    const TFileNode* node = FindFile(file);
    if (!node)
        return nullptr;
    const auto found = node->AssigneesByName.find(name);
    return found == node->AssigneesByName.end() ? nullptr : found->second;
}

bool TSharedCalendar::IsAssigneeVisible(const std::string& name, FileId file) const
{
    const TFileNode* node = FindFile(file);
    if (!node || !node->Selected)
        return false;
    const TAssigneeNode* assignee = FindAssignee(name, file);
    // A name without a node is hidden, except the empty one, which then follows its file's flag
    // alone.
    return assignee ? assignee->Selected : name.empty();
}

// The two cursors are plain positions, shared with NextVisibleAssignee. Files without assignees
// are passed over: with 2, 0 and 1 assignees, three calls return a node and the fourth null. A new
// file or assignee goes to the front and shifts the positions, so start again after a change to
// the tree.
const TAssigneeNode* TSharedCalendar::NextAssignee(bool restart)
{
    if (restart)
        FileCursor = AssigneeCursor = 0;
    for (; FileCursor < Root.Children.size(); ++FileCursor, AssigneeCursor = 0) {
        const TNode::NodeList& assignees = Root.Children[FileCursor]->Children;
        if (AssigneeCursor < assignees.size())
            return static_cast<const TAssigneeNode*>(assignees[AssigneeCursor++].get());
    }
    return nullptr;
}

const TAssigneeNode* TSharedCalendar::NextVisibleAssignee(bool restart)
{
    const TAssigneeNode* assignee = NextAssignee(restart);
    // Only the first call may pass `restart` on; repeating it here would return to the same hidden
    // assignee without end.
    while (assignee && !(assignee->Selected && assignee->Parent->Selected))
        assignee = NextAssignee(false);
    return assignee;
}
