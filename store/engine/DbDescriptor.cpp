#include "store/engine/DbDescriptor.h"

DbTable* DbFindTable(DbDescriptor& descriptor, std::string_view name)
{
    for (DbTable* table : descriptor.Tables()) {
        if (table->Name == name)
            return table;
    }
    return nullptr;
}

bool DbHasBothEnds(const DbDescriptor& descriptor, TaskAssigneeLink link)
{
    return IdxFind(descriptor.Tasks.Index, link.Task) && IdxFind(descriptor.Assignees.Index, link.Assignee);
}

void DbForgetRecord(DbDescriptor& descriptor, DbTable& table, RecordId id)
{
    IdxDelete(table.Index, id);
    if (&table == &descriptor.Tasks)
        IdxDeleteLinksFrom(descriptor.Links, id);
    else
        IdxDeleteLinksTo(descriptor.Links, id);
}
