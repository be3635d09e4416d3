// Ids are used again, so a stored link must never outlive one of its ends for long enough to meet a new record with
// that id. A deletion takes the links along in the same step. Where links dangle all the same (in the middle of a
// batch, or in a file that came that way), they are ignored, and dropped from the file before anything is added.

#include "store/engine/DbRecords.h"

#include "store/engine/DbRewrite.h"
#include "store/engine/DbSlots.h"

#include <algorithm>
#include <utility>

namespace {

constexpr SlotNumber MostSlotsTogether = 256;

// What is written in place is lost unless the open file still has the calendar's name, on the disk too. A batch
// makes sure of that at its first write. A misshapen file is first written whole, so that what is written in place
// can never change how the file reads.
TextId DbPrepareToWrite(DbDescriptor& descriptor)
{
    if (!descriptor.Stream)
        return TextId::FileNotFound;
    if (!descriptor.IsWritable)
        return TextId::WriteFailed;
    const bool isInPlace = !descriptor.IsRenameUnflushed && descriptor.Stream->IsAt(descriptor.FileName);
    if (!descriptor.IsMisshapen && (descriptor.HasUnflushedSlots || isInPlace))
        return TextId::None;
    return DbRewrite(descriptor, {});
}

// The stored links that have both their ends once `deleted` is gone; nothing when that is all of them.
std::optional<std::vector<TaskAssigneeLink>> ThinnedLinks(const DbDescriptor& descriptor, const DbCursor& deleted = {})
{
    const auto dangles = [&](TaskAssigneeLink link) {
        const RecordId end = deleted.LinkedTable ? link.Task : link.Assignee;
        return end == deleted.Id || !DbHasBothEnds(descriptor, link);
    };
    std::optional<std::vector<TaskAssigneeLink>> links = descriptor.StoredLinks;
    if (!links || std::erase_if(*links, dangles) == 0)
        return std::nullopt;
    return links;
}

TextId DbDropDanglingLinks(DbDescriptor& descriptor)
{
    if (!descriptor.MayStoreDanglingLinks)
        return TextId::None;
    if (auto links = ThinnedLinks(descriptor))
        return DbRewrite(descriptor, {.Links = std::move(links)});
    descriptor.MayStoreDanglingLinks = false;
    return TextId::None;
}

TextId DbEmptySlots(const DbCursor& cursor, SlotNumber first, SlotNumber count)
{
    const DbTable& table = *cursor.Table;
    return DbWriteSlots(*cursor.Descriptor, table, first, std::string(count * table.RecordSize, '\0'));
}

// How many of the repeats from `repeat` on lie in one slot after another.
SlotNumber NeighbouringRepeats(const DbTable& table, std::multimap<RecordId, SlotNumber>::const_iterator repeat)
{
    const auto [id, first] = *repeat;
    const SlotNumber most = std::min(MostSlotsTogether, table.RunLengthFrom(first));
    SlotNumber count = 1;
    while (count < most && ++repeat != table.Repeats.end() && repeat->first == id && repeat->second == first + count)
        ++count;
    return count;
}

// A repeat would otherwise come to light in place of the deleted record, or hide the next one with its id. There may be
// very many, so neighbours are emptied together and all are flushed once.
TextId DbEmptyRepeats(const DbCursor& cursor)
{
    DbDescriptor& descriptor = *cursor.Descriptor;
    DbTable& table = *cursor.Table;
    const bool isNested = std::exchange(descriptor.IsInBatch, true);
    TextId result = TextId::None;
    for (auto repeat = table.Repeats.find(cursor.Id); repeat != table.Repeats.end() && repeat->first == cursor.Id;) {
        const SlotNumber count = NeighbouringRepeats(table, repeat);
        result = DbEmptySlots(cursor, repeat->second, count);
        if (result != TextId::None)
            break;
        for (SlotNumber emptied = 0; emptied < count; ++emptied, repeat = table.Repeats.erase(repeat))
            table.Index.FreeSlots.push(repeat->second);
    }
    descriptor.IsInBatch = isNested;
    const TextId flushed = isNested ? TextId::None : DbCommit(descriptor);
    return result != TextId::None ? result : flushed;
}

TextId DbDeleteInPlace(const DbCursor& cursor, SlotNumber slot)
{
    TextId result = DbEmptyRepeats(cursor);
    if (result == TextId::None)
        result = DbEmptySlots(cursor, slot, 1);
    if (result == TextId::None)
        DbForgetRecord(cursor);
    return result;
}

// Every slot of a table, run by run.
TextId ReadWholeTable(DbDescriptor& descriptor, const DbTable& table, std::string& slots)
{
    slots.resize(table.SlotCount * table.RecordSize);
    for (SlotNumber first = 0; first < table.SlotCount; first += table.RunLengthFrom(first)) {
        const std::span<char> run(slots.data() + first * table.RecordSize,
                                  table.RunLengthFrom(first) * table.RecordSize);
        if (const TextId error = DbReadSlots(descriptor, table, first, run); error != TextId::None)
            return error;
    }
    return TextId::None;
}

// How many of the records from `id` on lie in one slot after another.
SlotNumber RunLength(const DbTable& table, RecordId id)
{
    const SlotNumber first = *IdxFind(table.Index, id);
    SlotNumber length = 1;
    const SlotNumber most = std::min(MostSlotsTogether, table.RunLengthFrom(first));
    while (length < most && IdxFind(table.Index, id + length) == first + length)
        ++length;
    return length;
}

} // namespace

TextId DbRead(const DbCursor& cursor, std::string& record)
{
    const std::optional<SlotNumber> slot = IdxFind(cursor.Table->Index, cursor.Id);
    if (!slot)
        return TextId::RecordNotFound;
    record.resize(cursor.Table->RecordSize);
    if (const TextId error = DbReadSlots(*cursor.Descriptor, *cursor.Table, *slot, record); error != TextId::None)
        return error;
    // The owner of a shared calendar may have deleted the record since we opened the file.
    return DecodeId(record) == cursor.Id ? TextId::None : TextId::RecordNotFound;
}

TextId DbReadAll(const DbCursor& cursor, const std::function<void(std::string_view record)>& visit)
{
    const DbTable& table = *cursor.Table;
    // A table that one read may take is read whole, however its records lie: a call for each record out of place
    // would take many times as long.
    if (table.SlotCount <= MostSlotsTogether) {
        std::string slots;
        if (const TextId error = ReadWholeTable(*cursor.Descriptor, table, slots); error != TextId::None)
            return error;
        for (int id = IdxNextKey(table.Index, NoRecord); id != NoRecord; id = IdxNextKey(table.Index, id)) {
            const std::string_view record =
                std::string_view(slots).substr(*IdxFind(table.Index, id) * table.RecordSize, table.RecordSize);
            if (DecodeId(record) == id)
                visit(record);
        }
        return TextId::None;
    }

    std::string run;
    for (int id = IdxNextKey(table.Index, NoRecord); id != NoRecord; id = IdxNextKey(table.Index, id - 1)) {
        run.resize(RunLength(table, id) * table.RecordSize);
        const SlotNumber first = *IdxFind(table.Index, id);
        if (const TextId error = DbReadSlots(*cursor.Descriptor, table, first, run); error != TextId::None)
            return error;
        for (std::string_view rest = run; !rest.empty(); rest.remove_prefix(table.RecordSize), ++id) {
            if (DecodeId(rest) == id)
                visit(rest.substr(0, table.RecordSize));
        }
    }
    return TextId::None;
}

TextId DbAdd(DbCursor& cursor, std::string record)
{
    DbIndex& index = cursor.Table->Index;
    const RecordId id = IdxLowestFreeKey(index);
    if (id == NoRecord)
        return TextId::TableFull;
    if (const TextId error = DbPrepareToWrite(*cursor.Descriptor); error != TextId::None)
        return error;
    if (const TextId error = DbGrowTable(cursor, 1); error != TextId::None)
        return error;
    if (const TextId error = DbDropDanglingLinks(*cursor.Descriptor); error != TextId::None)
        return error;

    const SlotNumber slot = index.FreeSlots.top();
    EncodeId(record, id);
    if (const TextId error = DbWriteSlot(*cursor.Descriptor, *cursor.Table, slot, record); error != TextId::None)
        return error;
    index.FreeSlots.pop();
    IdxInsert(index, id, slot);
    cursor.Id = id;
    return TextId::None;
}

TextId DbUpdate(const DbCursor& cursor, std::string_view record)
{
    const std::optional<SlotNumber> slot = IdxFind(cursor.Table->Index, cursor.Id);
    if (!slot)
        return TextId::RecordNotFound;
    if (const TextId error = DbPrepareToWrite(*cursor.Descriptor); error != TextId::None)
        return error;
    return DbWriteSlot(*cursor.Descriptor, *cursor.Table, *slot, record);
}

TextId DbDelete(const DbCursor& cursor)
{
    DbDescriptor& descriptor = *cursor.Descriptor;
    const std::optional<SlotNumber> slot = IdxFind(cursor.Table->Index, cursor.Id);
    if (!slot)
        return TextId::RecordNotFound;
    if (const TextId error = DbPrepareToWrite(descriptor); error != TextId::None)
        return error;

    if (descriptor.IsInBatch)
        descriptor.MayStoreDanglingLinks = true;
    else if (auto links = ThinnedLinks(descriptor, cursor))
        return DbRewrite(descriptor, {.DeletedRecord = cursor, .Links = std::move(links)});
    return DbDeleteInPlace(cursor, *slot);
}

TextId DbGrowTable(const DbCursor& cursor, size_t freeSlots)
{
    SlotNumber added = 0;
    while (cursor.Table->Index.FreeSlots.size() + added < std::min<size_t>(freeSlots, MaxRecordId))
        added += cursor.Table->GrowthStep();
    return added == 0 ? TextId::None : DbRewrite(*cursor.Descriptor, {.AddedSlots = {{cursor.Table, added}}});
}

TextId DbBatch(DbDescriptor& descriptor, const std::function<void()>& changes)
{
    const bool isNested = std::exchange(descriptor.IsInBatch, true);
    changes();
    descriptor.IsInBatch = isNested;
    if (isNested || !descriptor.HasUnflushedSlots)
        return TextId::None;

    // Dropping links flushes the slots too, but they must reach the disk even when that fails.
    const TextId dropped = DbDropDanglingLinks(descriptor);
    const TextId flushed = DbCommit(descriptor);
    return dropped != TextId::None ? dropped : flushed;
}
