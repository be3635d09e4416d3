#pragma once

#include "store/engine/Records.h"

#include <vector>

struct DbDescriptor;
struct DbTable;

// A handle on one record of one table.
struct DbCursor {
    DbDescriptor* Descriptor = nullptr;
    DbTable* Table = nullptr;
    DbTable* LinkedTable = nullptr; // Null when the table's records link to no others.
    RecordId Id = NoRecord;
};

// What follows works on the indexes alone and does not touch the file.

// Both names are those of tables, but `linkedTable` may be empty.
DbCursor DbInitCursor(DbDescriptor& descriptor, std::string_view table, std::string_view linkedTable, RecordId id);

// Ids in the cursor's table; NoRecord when there is none.
RecordId DbFirstId(const DbCursor& cursor);
RecordId DbLastId(const DbCursor& cursor);
RecordId DbNextId(const DbCursor& cursor);
RecordId DbPrevId(const DbCursor& cursor);

// These three take a cursor on a task. A link is added only between records that exist.
std::vector<RecordId> DbLinkedIds(const DbCursor& cursor);
[[nodiscard]] bool DbAddLink(const DbCursor& cursor, RecordId assignee);
void DbRemoveLink(const DbCursor& cursor, RecordId assignee);
// Removes the links of the cursor's record, whichever end of them it is.
void DbRemoveLinks(const DbCursor& cursor);

// Takes a record that has left the file out of the indexes, with its repeats and its links.
void DbForgetRecord(const DbCursor& cursor);
