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

std::string GetBaseFileName(const DbDescriptor& descriptor)
{
    return descriptor.FileName.filename();
}
