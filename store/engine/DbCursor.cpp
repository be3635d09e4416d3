/*
 * Answers each question about a record from the in-memory indexes, by handing the cursor's id to
 * the Idx functions of its table or of the link index. The cursor owns nothing: it points into a
 * descriptor that must outlive it, and stepping needs a table that DbInitCursor has found.
 */
#include "store/engine/DbCursor.h"

#include "store/engine/DbDescriptor.h"

DbCursor DbInitCursor(DbDescriptor& descriptor, std::string_view table, std::string_view linkedTable, RecordId id)
{
    return {&descriptor, DbFindTable(descriptor, table), DbFindTable(descriptor, linkedTable), id};
}

RecordId DbFirstId(const DbCursor& cursor)
{
    return IdxNextKey(cursor.Table->Index, NoRecord);
}

RecordId DbLastId(const DbCursor& cursor)
{
    // IdxPreviousKey looks strictly below its key, so the search starts one past the highest id.
    return IdxPreviousKey(cursor.Table->Index, MaxRecordId + 1);
}

RecordId DbNextId(const DbCursor& cursor)
{
    // The cursor's own id need not exist: with records 2 and 5, a cursor on 3 steps to 5.
    return IdxNextKey(cursor.Table->Index, cursor.Id);
}

RecordId DbPrevId(const DbCursor& cursor)
{
    return IdxPreviousKey(cursor.Table->Index, cursor.Id);
}

std::vector<RecordId> DbLinkedIds(const DbCursor& cursor)
{
    return IdxLinkedIds(cursor.Descriptor->Links, cursor.Id);
}

bool DbAddLink(const DbCursor& cursor, RecordId assignee)
{
    const TaskAssigneeLink link = {cursor.Id, assignee};
    if (!DbHasBothEnds(*cursor.Descriptor, link))
        return false;
    IdxInsert(cursor.Descriptor->Links, link);
    return true;
}

void DbRemoveLink(const DbCursor& cursor, RecordId assignee)
{
    IdxDelete(cursor.Descriptor->Links, {cursor.Id, assignee});
}

void DbRemoveLinks(const DbCursor& cursor)
{
    if (cursor.LinkedTable)
        IdxDeleteLinksFrom(cursor.Descriptor->Links, cursor.Id);
    else
        IdxDeleteLinksTo(cursor.Descriptor->Links, cursor.Id);
}

void DbForgetRecord(const DbCursor& cursor)
{
    DbTable& table = *cursor.Table;
    auto [repeat, end] = table.Repeats.equal_range(cursor.Id);
    // IdxDelete frees only the slot that the index holds for the id, so those of the repeats are
    // freed here.
    for (; repeat != end; repeat = table.Repeats.erase(repeat))
        table.Index.FreeSlots.push(repeat->second);
    IdxDelete(table.Index, cursor.Id);
    DbRemoveLinks(cursor);
}
