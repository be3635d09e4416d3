/*
 * Reads and writes slots in place, and undoes a write that fails. The old bytes are read before
 * the new ones are written, and are kept in the descriptor if the write or its flush fails.
 * DbRestoreSlot puts them back, and is tried again at the next read or write until it succeeds.
 * Within a batch, writes only mark the descriptor as unflushed, and DbCommit flushes them
 * together.
 */
#include "store/engine/DbSlots.h"

#include <utility>

TextId DbReadSlots(DbDescriptor& descriptor, const DbTable& table, SlotNumber first, std::span<char> records)
{
    std::ignore = DbRestoreSlot(descriptor);
    const bool isRead = descriptor.Stream->ReadAt(table.OffsetOf(first), records) == records.size();
    return isRead ? TextId::None : TextId::ReadFailed;
}

namespace {

// A record that starts like a tag would end its table when the file is next opened.
bool StartsWithTag(const DbTable& table, std::string_view records)
{
    for (; !records.empty(); records.remove_prefix(table.RecordSize)) {
        if (StartsWithSectionTag(records))
            return true;
    }
    return false;
}

} // namespace

TextId DbWriteSlots(DbDescriptor& descriptor, const DbTable& table, SlotNumber first, std::string_view records)
{
    const File& file = *descriptor.Stream;
    DbDescriptor::Bytes before = {table.OffsetOf(first), std::string(records.size(), '\0')};
    // An earlier failure must be undone first, as the descriptor has room for only one set of old
    // bytes.
    if (StartsWithTag(table, records) || !DbRestoreSlot(descriptor)
        || file.ReadAt(before.Offset, before.Content) != records.size())
        return TextId::WriteFailed;

    if (!file.WriteAt(before.Offset, records) || (!descriptor.IsInBatch && !file.Sync())) {
        descriptor.SlotToRestore = std::move(before);
        std::ignore = DbRestoreSlot(descriptor);
        return TextId::WriteFailed;
    }
    descriptor.HasUnflushedSlots = descriptor.IsInBatch;
    return TextId::None;
}

TextId DbWriteSlot(DbDescriptor& descriptor, const DbTable& table, SlotNumber slot, std::string_view record)
{
    return DbWriteSlots(descriptor, table, slot, record);
}

bool DbRestoreSlot(DbDescriptor& descriptor)
{
    std::optional<DbDescriptor::Bytes>& slot = descriptor.SlotToRestore;
    // The bytes are forgotten only once they are written and flushed; until then the next call
    // tries again.
    if (slot && descriptor.Stream->WriteAt(slot->Offset, slot->Content) && descriptor.Stream->Sync())
        slot.reset();
    return !slot;
}

TextId DbCommit(DbDescriptor& descriptor)
{
    const bool mustFlush = std::exchange(descriptor.HasUnflushedSlots, false);
    return !mustFlush || descriptor.Stream->Sync() ? TextId::None : TextId::WriteFailed;
}
