#pragma once

#include "store/engine/Records.h"

struct DbDescriptor;
struct DbTable;

// A handle on one record of one table.
struct DbCursor {
    DbDescriptor* Descriptor = nullptr;
    DbTable* Table = nullptr;
    DbTable* LinkedTable = nullptr; // Null when the table's records link to no others.
    RecordId Id = NoRecord;
};
