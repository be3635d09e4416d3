#pragma once

#include "store/engine/Records.h"

#include <optional>
#include <queue>
#include <vector>

// The place of a record in its table, counted from 0. It stays the same when the table moves within the file.
using SlotNumber = uint32_t;

// Which slot of a table holds which record, and which slots are free. It is built when the file is opened.
struct DbIndex {
    // By id, up to the highest that was ever inserted: one more than the slot, or 0 for none.
    std::vector<SlotNumber> Slots;
    // A bit for each id that has a slot, so that stepping through sparse ids takes few steps.
    std::vector<uint64_t> Used;
    std::priority_queue<SlotNumber, std::vector<SlotNumber>, std::greater<>> FreeSlots; // The lowest on top.
    size_t Count = 0;
    int LowestFreeKey = 1;
};

std::optional<SlotNumber> IdxFind(const DbIndex& index, int key);
// `key` is an id that is not in the index.
void IdxInsert(DbIndex& index, RecordId key, SlotNumber slot);
// `key` is in the index. Its slot becomes free.
void IdxDelete(DbIndex& index, RecordId key);

// These answer NoRecord when there is none.
RecordId IdxLowestFreeKey(const DbIndex& index);
RecordId IdxNextKey(const DbIndex& index, int key);
RecordId IdxPreviousKey(const DbIndex& index, int key);
