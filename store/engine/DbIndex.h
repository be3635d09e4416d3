#pragma once

#include "store/engine/Records.h"

#include <array>
#include <memory>
#include <optional>
#include <queue>
#include <vector>

// The place of a record in its table, counted from 0. It stays the same when the table moves within the file.
using SlotNumber = uint32_t;

// Which slot of a table holds which record, and which slots are free. It is built when the file is opened.
struct DbIndex {
    static constexpr int IdsPerWord = 64;
    using WordSlots = std::array<SlotNumber, IdsPerWord>;

    // A bit for each id that has a slot, in words up to one that holds the highest id ever inserted. Stepping through
    // sparse ids thus takes few steps.
    std::vector<uint64_t> Used;
    // For each word of Used, the slots of its ids, from the first that has one. Only the slots of the ids in Used have
    // a meaning, so that none need be filled; and sparse ids take little room.
    std::vector<std::unique_ptr<WordSlots>> Slots;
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
