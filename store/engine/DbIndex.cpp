#include "store/engine/DbIndex.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int BitsPerWord = 64;

uint64_t Bit(int key)
{
    return uint64_t{1} << (key % BitsPerWord);
}

} // namespace

std::optional<SlotNumber> IdxFind(const DbIndex& index, int key)
{
    if (key >= std::ssize(index.Slots) || index.Slots[key] == 0)
        return std::nullopt;
    return index.Slots[key] - 1;
}

void IdxInsert(DbIndex& index, RecordId key, SlotNumber slot)
{
    if (key >= index.Slots.size()) {
        index.Slots.resize(key + 1);
        index.Used.resize(key / BitsPerWord + 1);
    }
    index.Slots[key] = slot + 1;
    index.Used[key / BitsPerWord] |= Bit(key);
    ++index.Count;
    while (IdxFind(index, index.LowestFreeKey))
        ++index.LowestFreeKey;
}

void IdxDelete(DbIndex& index, RecordId key)
{
    index.FreeSlots.push(index.Slots[key] - 1);
    index.Slots[key] = 0;
    index.Used[key / BitsPerWord] &= ~Bit(key);
    --index.Count;
    index.LowestFreeKey = std::min<int>(index.LowestFreeKey, key);
}

RecordId IdxLowestFreeKey(const DbIndex& index)
{
    return index.LowestFreeKey <= MaxRecordId ? index.LowestFreeKey : NoRecord;
}

RecordId IdxNextKey(const DbIndex& index, int key)
{
    const int next = key + 1;
    if (next >= std::ssize(index.Slots))
        return NoRecord;
    // The bits of the first word below `next` are cleared.
    int word = next / BitsPerWord;
    uint64_t bits = index.Used[word] & ~(Bit(next) - 1);
    while (bits == 0 && ++word < std::ssize(index.Used))
        bits = index.Used[word];
    return bits == 0 ? NoRecord : static_cast<RecordId>(word * BitsPerWord + std::countr_zero(bits));
}

RecordId IdxPreviousKey(const DbIndex& index, int key)
{
    const int previous = std::min<int>(key, std::ssize(index.Slots)) - 1;
    if (previous <= NoRecord)
        return NoRecord;
    // The bits of the first word above `previous` are cleared.
    int word = previous / BitsPerWord;
    uint64_t bits = index.Used[word] & (Bit(previous) | (Bit(previous) - 1));
    while (bits == 0 && --word >= 0)
        bits = index.Used[word];
    return bits == 0 ? NoRecord : static_cast<RecordId>((word + 1) * BitsPerWord - 1 - std::countl_zero(bits));
}
