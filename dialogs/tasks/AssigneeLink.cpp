#include "dialogs/tasks/AssigneeLink.h"

#include <algorithm>

namespace {

// NoRecord for an unknown name; nothing when the table could not be read to its end.
std::optional<RecordId> FindAssigneeId(TDataBase& database, const std::string& name)
{
    const std::vector<AssigneeRecord> assignees = database.ReadAssignees();
    if (assignees.size() != database.AssigneeCount())
        return std::nullopt;
    const auto found = std::ranges::find(assignees, name, &AssigneeRecord::Name);
    return found == assignees.end() ? NoRecord : found->Id;
}

} // namespace

std::string ReadAssigneeName(TDataBase& database, RecordId task)
{
    if (!database.ReadRecord<TaskRecord>(task))
        return {};
    return database.ReadLinked(TDataBase::Direction::First).value_or(AssigneeRecord()).Name;
}

LinkResult LinkAssignee(TDataBase& database, RecordId task, const std::string& name)
{
    if (name.empty()) {
        database.RemoveAllLinks(task);
        return LinkResult::Linked;
    }

    const std::optional<RecordId> id = FindAssigneeId(database, name);
    if (!id)
        return LinkResult::Failed;
    AssigneeRecord assignee{*id, name};
    const bool isNew = assignee.Id == NoRecord;
    if (isNew && !database.InsertRecord(assignee))
        return LinkResult::Failed;
    database.RemoveAllLinks(task);
    database.AddLink(task, assignee.Id);
    return isNew ? LinkResult::LinkedToNewAssignee : LinkResult::Linked;
}
