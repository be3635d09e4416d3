/*
 * Maps record ids to slots through a bitmap of used ids and, beside it, blocks of slot numbers
 * allocated on first use. Used and Slots grow together, and insertion and deletion keep the count
 * and the lowest free key in step with the bits. Searches for a neighbouring id skip empty words.
 */
#include "store/engine/DbIndex.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int BitsPerWord = DbIndex::IdsPerWord;
constexpr size_t MostWords = MaxRecordId / BitsPerWord + 1;

uint64_t Bit(int key)
{
    return uint64_t{1} << (key % BitsPerWord);
}

int KeyCount(const DbIndex& index)
{
    return static_cast<int>(index.Used.size()) * BitsPerWord;
}

void MakeRoomFor(DbIndex& index, RecordId key)
{
    // Growth at least doubles the words, up to the number that MaxRecordId needs. With 2 words,
    // key 130 needs 3 and gets 4.
    const size_t words = std::min(std::max<size_t>(key / BitsPerWord + 1, 2 * index.Used.size()), MostWords);
    index.Used.resize(words);
    index.Slots.resize(words);
}

SlotNumber& SlotOf(DbIndex& index, RecordId key)
{
    std::unique_ptr<DbIndex::WordSlots>& slots = index.Slots[key / BitsPerWord];
    if (!slots)
        slots = std::make_unique_for_overwrite<DbIndex::WordSlots>();
    return (*slots)[key % BitsPerWord];
}

} // namespace

std::optional<SlotNumber> IdxFind(const DbIndex& index, int key)
{
    // The bit is tested before the block is touched, as a word without used ids may have a null
    // block.
    if (key < 0 || key >= KeyCount(index) || (index.Used[key / BitsPerWord] & Bit(key)) == 0)
        return std::nullopt;
    return (*index.Slots[key / BitsPerWord])[key % BitsPerWord];
}

void IdxInsert(DbIndex& index, RecordId key, SlotNumber slot)
{
    if (key >= KeyCount(index))
        MakeRoomFor(index, key);
    SlotOf(index, key) = slot;
    index.Used[key / BitsPerWord] |= Bit(key);
    ++index.Count;
    // If 3 was the lowest free key and 4 and 5 are used, inserting 3 moves it to 6. The loop ends
    // at the latest past the bitmap, where nothing is found.
    while (IdxFind(index, index.LowestFreeKey))
        ++index.LowestFreeKey;
}

void IdxDelete(DbIndex& index, RecordId key)
{
    // The slot must be read before the bit is cleared, or IdxFind would no longer find it.
    index.FreeSlots.push(*IdxFind(index, key));
    index.Used[key / BitsPerWord] &= ~Bit(key);
    --index.Count;
    index.LowestFreeKey = std::min<int>(index.LowestFreeKey, key);
}

RecordId IdxLowestFreeKey(const DbIndex& index)
{
    // When every id is taken, the lowest free key stands at MaxRecordId + 1.
    return index.LowestFreeKey <= MaxRecordId ? index.LowestFreeKey : NoRecord;
}

RecordId IdxNextKey(const DbIndex& index, int key)
{
    const int next = key + 1;
    if (next >= KeyCount(index))
        return NoRecord;
    // The bits of the first word below `next` are cleared.
    int word = next / BitsPerWord;
    // After key 69, `next` is 70, bit 6 of word 1, so the bits of 64 to 69 are masked out.
    uint64_t bits = index.Used[word] & ~(Bit(next) - 1);
    while (bits == 0 && ++word < std::ssize(index.Used))
        bits = index.Used[word];
    return bits == 0 ? NoRecord : static_cast<RecordId>(word * BitsPerWord + std::countr_zero(bits));
}

RecordId IdxPreviousKey(const DbIndex& index, int key)
{
    // A key beyond the bitmap is brought down to its end, so that the search starts in the last
    // word.
    const int previous = std::min(key, KeyCount(index)) - 1;
    if (previous <= NoRecord)
        return NoRecord;
    // The bits of the first word above `previous` are cleared.
    int word = previous / BitsPerWord;
    uint64_t bits = index.Used[word] & (Bit(previous) | (Bit(previous) - 1));
    while (bits == 0 && --word >= 0)
        bits = index.Used[word];
    // With bit 6 the highest in word 1, there are 57 leading zeros, and 127 - 57 gives 70.
    return bits == 0 ? NoRecord : static_cast<RecordId>((word + 1) * BitsPerWord - 1 - std::countl_zero(bits));
}
