/*
 * Writes a changed calendar as a whole new file and swaps it in for the old one. The old stream is
 * the source, from which the sections are copied one by one with the changes worked in on the way.
 * The descriptor describes the old file until the copying is done, and is brought into line only
 * once the new file has the name. The order in which sections are appended must therefore match
 * the one by which their offsets are worked out afterwards.
 */
#include "store/engine/DbRewrite.h"

#include "platform/os/FileReplacement.h"
#include "store/engine/DbSlots.h"

#include <algorithm>

namespace {

// Bounds the memory that a copy takes: a range of 600 KiB goes over in pieces of 256, 256 and 88
// KiB.
constexpr int64_t CopyPieceSize = 256 << 10;

// A file that was deleted or moved away is put back, but one that somebody else has put in its place is left alone.
bool MayReplace(const DbDescriptor& descriptor)
{
    const Path& path = descriptor.FileName;
    return !descriptor.Stream || descriptor.Stream->IsAt(path) || (descriptor.Usurper && descriptor.Usurper->IsAt(path))
           || !PathExists(path);
}

// As far as can be told: a failing system call is no evidence of another file.
bool IsSupplanted(const DbDescriptor& descriptor)
{
    const Path& path = descriptor.FileName;
    return descriptor.Stream && descriptor.Stream->IsNotAt(path)
           && (!descriptor.Usurper || descriptor.Usurper->IsNotAt(path));
}

SlotNumber AddedSlots(const DbChanges& changes, const DbTable& table)
{
    const auto entry = changes.AddedSlots.find(&table);
    return entry == changes.AddedSlots.end() ? 0 : entry->second;
}

bool AppendCopy(FileReplacement& target, const DbDescriptor& source, ByteRange range)
{
    std::string piece;
    for (int64_t done = 0; done < range.Size; done += CopyPieceSize) {
        piece.resize(std::min(range.Size - done, CopyPieceSize));
        if (source.Stream->ReadAt(range.Offset + done, piece) != piece.size() || !target.Append(piece))
            return false;
    }
    return true;
}

bool AppendSlots(FileReplacement& target, const DbDescriptor& source, const DbTable& table, SlotNumber first,
                 SlotNumber end)
{
    for (SlotNumber count = 0; first < end; first += count) {
        // Slots lie together only within a run. With runs starting at slots 0 and 10, slots 4 to
        // 14 are copied as 6 and then 5, and stray bytes between the runs are left behind.
        count = std::min(table.RunLengthFrom(first), end - first);
        if (!AppendCopy(target, source, {table.OffsetOf(first), static_cast<int64_t>(count * table.RecordSize)}))
            return false;
    }
    return true;
}

bool AppendEmptySlots(FileReplacement& target, const DbTable& table, SlotNumber count)
{
    return target.Append(std::string(count * table.RecordSize, '\0'));
}

// The slots of a deleted record and of its repeats are emptied.
bool AppendRecords(FileReplacement& target, const DbDescriptor& source, const DbTable& table, const DbCursor& deleted)
{
    SlotNumber next = 0;
    if (deleted.Table == &table) {
        // The slots must come in ascending order. With 10 slots, of which 2 and 5 are to be
        // emptied, 0 to 1 are copied, 2 is blanked, 3 to 4 are copied, 5 is blanked and 6 to 9 are
        // copied, so the other records keep their slot numbers.
        for (const SlotNumber slot : DbSlotsOf(table, deleted.Id)) {
            if (!AppendSlots(target, source, table, next, slot) || !AppendEmptySlots(target, table, 1))
                return false;
            next = slot + 1;
        }
    }
    return AppendSlots(target, source, table, next, table.SlotCount);
}

bool AppendTable(FileReplacement& target, const DbDescriptor& source, const DbTable& table, const DbChanges& changes)
{
    return target.Append(MakeTag(table.Name)) && AppendRecords(target, source, table, changes.DeletedRecord)
           && AppendEmptySlots(target, table, AddedSlots(changes, table));
}

bool AppendLinks(FileReplacement& target, const std::vector<TaskAssigneeLink>& links)
{
    std::string section(LinksTag);
    for (const TaskAssigneeLink& link : links)
        section += Encode(link);
    return target.Append(section);
}

bool AppendCalendar(FileReplacement& target, const DbDescriptor& source, const DbChanges& changes)
{
    // An unchanged header goes over as its stored bytes, since encoding it afresh would zero the
    // reserved part.
    const std::string header = changes.Header ? Encode(*changes.Header) : source.StoredHeader;
    const auto& links = changes.Links ? changes.Links : source.StoredLinks;
    return target.Append(std::string(FileTag) + header) && AppendCopy(target, source, source.Gap)
           && AppendTable(target, source, source.Tasks, changes)
           && AppendTable(target, source, source.Assignees, changes) && (!links || AppendLinks(target, *links));
}

bool CanBeOpenedAgain(const File& file)
{
    // DbScanFile turns away a larger file, so a calendar that has grown past the limit is not
    // committed.
    const std::optional<int64_t> size = file.Size();
    return size && *size <= MaxCalendarSize;
}

void MoveSections(DbDescriptor& descriptor, const DbChanges& changes)
{
    descriptor.Gap.Offset = HeaderEnd;
    int64_t offset = HeaderEnd + descriptor.Gap.Size;
    for (DbTable* table : descriptor.Tables()) {
        // New slots are numbered on from the old count, as they were appended: 5 added to 20
        // become 20 to 24.
        for (SlotNumber added = AddedSlots(changes, *table); added > 0; --added)
            table->Index.FreeSlots.push(table->SlotCount++);
        table->Runs = {{0, offset + static_cast<int64_t>(TagSize)}};
        // Needs the new count and run set above, and gives the place of the next table's tag.
        offset = table->OffsetOf(table->SlotCount);
    }
}

void Adopt(DbDescriptor& descriptor, File file, DbChanges changes)
{
    descriptor.Stream = std::move(file);
    descriptor.Usurper.reset();
    descriptor.HasUnflushedSlots = false;
    descriptor.IsMisshapen = false;
    MoveSections(descriptor, changes);
    if (changes.Header)
        descriptor.StoredHeader = Encode(*changes.Header);
    if (changes.Links) {
        descriptor.StoredLinks = std::move(changes.Links);
        descriptor.MayStoreDanglingLinks = false;
    }
    if (changes.DeletedRecord.Table)
        DbForgetRecord(changes.DeletedRecord);
}

} // namespace

TextId DbRewrite(DbDescriptor& descriptor, DbChanges changes)
{
    // A failed write must be undone first, or its bytes would be copied, and its saved offset
    // would later be applied to a file that may be laid out differently.
    if (!descriptor.IsWritable || !DbRestoreSlot(descriptor))
        return TextId::WriteFailed;
    if (!MayReplace(descriptor))
        return IsSupplanted(descriptor) ? TextId::FileSupplanted : TextId::WriteFailed;
    std::optional<FileReplacement> replacement = FileReplacement::Begin(descriptor.FileName);
    if (!replacement || replacement->Content().TryLock() != File::LockResult::Locked
        || !AppendCalendar(*replacement, descriptor, changes) || !CanBeOpenedAgain(replacement->Content()))
        return TextId::WriteFailed;

    const bool isCommitted = replacement->Commit();
    // The rename may have happened even though Commit failed, and the descriptor must then follow
    // the new file.
    if (replacement->HasReplaced()) {
        Adopt(descriptor, std::move(replacement->Content()), std::move(changes));
        descriptor.IsRenameUnflushed = !isCommitted;
    }
    return isCommitted ? TextId::None : TextId::WriteFailed;
}
