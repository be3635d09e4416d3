#include "store/engine/DbIndex.h"

#include <algorithm>

std::optional<SlotNumber> IdxFind(const DbIndex& index, int key)
{
    return key < std::ssize(index.Slots) ? index.Slots[key] : std::nullopt;
}

void IdxInsert(DbIndex& index, RecordId key, SlotNumber slot)
{
    if (key >= index.Slots.size())
        index.Slots.resize(key + 1);
    index.Slots[key] = slot;
    ++index.Count;
    while (IdxFind(index, index.LowestFreeKey))
        ++index.LowestFreeKey;
}

void IdxDelete(DbIndex& index, RecordId key)
{
    index.FreeSlots.push(*index.Slots[key]);
    index.Slots[key].reset();
    --index.Count;
    index.LowestFreeKey = std::min<int>(index.LowestFreeKey, key);
}

RecordId IdxLowestFreeKey(const DbIndex& index)
{
    return index.LowestFreeKey <= MaxRecordId ? index.LowestFreeKey : NoRecord;
}

RecordId IdxNextKey(const DbIndex& index, int key)
{
    for (int next = key + 1; next < std::ssize(index.Slots); ++next) {
        if (index.Slots[next])
            return next;
    }
    return NoRecord;
}

RecordId IdxPreviousKey(const DbIndex& index, int key)
{
    for (int previous = std::min<int>(key, std::ssize(index.Slots)) - 1; previous > NoRecord; --previous) {
        if (index.Slots[previous])
            return previous;
    }
    return NoRecord;
}
