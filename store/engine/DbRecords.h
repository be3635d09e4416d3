#pragma once

#include "store/engine/DbCursor.h"
#include "store/engine/DbDescriptor.h"

#include <functional>

// The records of an open file, in their stored form. A change that succeeds is on disk, unless it is part of a batch.

TextId DbRead(const DbCursor& cursor, std::string& record);
// Visits the cursor's table in id order, reading neighbouring slots together.
TextId DbReadAll(const DbCursor& cursor, const std::function<void(std::string_view record)>& visit);

// Gives the record the lowest id that is not in use, and moves the cursor to it.
TextId DbAdd(DbCursor& cursor, std::string record);
TextId DbUpdate(const DbCursor& cursor, std::string_view record);
// Takes the record's links with it, the stored ones too.
TextId DbDelete(const DbCursor& cursor);
// Grows the cursor's table by as many steps as it takes to have `freeSlots`.
TextId DbGrowTable(const DbCursor& cursor, size_t freeSlots);

// Runs `changes` and then flushes them together.
TextId DbBatch(DbDescriptor& descriptor, const std::function<void()>& changes);
