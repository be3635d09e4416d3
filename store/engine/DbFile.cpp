/*
 * Opens, creates and saves calendars: it obtains a stream, with a lock if the calendar is to be
 * written, then leaves reading to DbScanFile and writing to DbRewrite. DbCreate and DbOpen first
 * reset the descriptor through DbClose, which keeps the file name, so that name must be set
 * beforehand. Results are passed on as a TextId, where None means success.
 */
#include "store/engine/DbFile.h"

#include "platform/os/FileReplacement.h"
#include "store/engine/DbRewrite.h"
#include "store/engine/DbScan.h"

namespace {

constexpr int MostLockAttempts = 5;

FileHeader NewHeader()
{
    return {.Stamp = MakeFileStamp(FileStamp::CurrentMajor, FileStamp::CurrentMinor)};
}

bool HoldsLockOn(const DbDescriptor* descriptor, const Path& path)
{
    // IsWritable is tested before the stream is used, as a closed descriptor has none. A
    // predecessor whose name now leads to a different file does not count as holding the lock.
    return descriptor && descriptor->IsWritable && descriptor->Stream->IsAt(path);
}

TextId WhyNotReadable(const Path& path)
{
    switch (WhyNotOpened(path)) {
    case OpenTrouble::Missing:
        return TextId::FileNotFound;
    case OpenTrouble::Forbidden:
        return TextId::FileNotReadable;
    case OpenTrouble::NotAFile:
        return TextId::NotACalendar;
    default:
        return TextId::ReadFailed;
    }
}

// A calendar that is there but read-only, or in a read-only folder or file system, is not "missing".
TextId WhyNotWritable(const Path& path)
{
    // If the file opens for reading, only writing was refused. Otherwise the reason is the same as
    // for a reader.
    return File::Open(path, File::Access::Read) ? TextId::FileNotWritable : WhyNotReadable(path);
}

TextId OpenLocked(const Path& path, std::optional<File>& file)
{
    // The loop goes round again only when the name has moved to another file. Running out of
    // attempts and finding the lock held both end in FileInUse.
    for (int attempt = 0; attempt < MostLockAttempts; ++attempt) {
        file = File::Open(path, File::Access::ReadWrite);
        // A file that did not open counts as a failed lock, so one branch explains both.
        const File::LockResult result = file ? file->TryLock() : File::LockResult::Failed;
        if (result == File::LockResult::Failed)
            return WhyNotWritable(path);
        if (result == File::LockResult::HeldElsewhere)
            break;
        // Another copy may have saved between our opening and our locking. Then we hold the file that it has discarded.
        if (!file->IsAt(path))
            continue;
        // A save writes a new file beside the old one, which a read-only folder would refuse.
        return FileReplacement::IsAllowed(path) ? TextId::None : TextId::FileNotWritable;
    }
    return TextId::FileInUse;
}

TextId OpenStream(DbDescriptor& descriptor, File::Access access, const DbDescriptor* predecessor)
{
    descriptor.IsWritable = access == File::Access::ReadWrite;
    // A reader takes no lock. A writer duplicates the predecessor's stream when that already holds
    // the lock on this file, and goes through OpenLocked otherwise.
    if (!descriptor.IsWritable)
        descriptor.Stream = File::Open(descriptor.FileName, access);
    else if (HoldsLockOn(predecessor, descriptor.FileName))
        descriptor.Stream = predecessor->Stream->Duplicate();
    else
        return OpenLocked(descriptor.FileName, descriptor.Stream);
    return descriptor.Stream ? TextId::None : WhyNotReadable(descriptor.FileName);
}

TextId WriteEmptyCalendar(DbDescriptor& descriptor)
{
    descriptor.IsWritable = true;
    descriptor.Header = NewHeader();
    DbChanges changes = {.Header = descriptor.Header};
    // After DbClose the tables have no slots, so their initial ones are passed as added: 80 for
    // tasks and 20 for assignees.
    for (const DbTable* table : descriptor.Tables())
        changes.AddedSlots[table] = table->InitialCount;
    return DbRewrite(descriptor, std::move(changes));
}

// The predecessor still has its file open, though the name is gone. If it cannot write itself back now, it tries again
// with its next change.
void Reinstate(DbDescriptor& predecessor, File usurper)
{
    predecessor.Usurper = std::move(usurper);
    std::ignore = DbRewrite(predecessor, {});
}

} // namespace

TextId DbCreate(DbDescriptor& descriptor, DbDescriptor* predecessor)
{
    DbClose(descriptor);
    const bool replacesPredecessor = HoldsLockOn(predecessor, descriptor.FileName);
    // Holds the lock on the old file until this function returns, and so throughout its
    // replacement.
    std::optional<File> replaced;
    if (!replacesPredecessor && PathExists(descriptor.FileName)) {
        // Only FileInUse is passed on as it is; other reasons become CreateFailed.
        if (const TextId error = OpenLocked(descriptor.FileName, replaced); error != TextId::None)
            return error == TextId::FileInUse ? error : TextId::CreateFailed;
    }

    if (WriteEmptyCalendar(descriptor) == TextId::None)
        return TextId::None;
    // A stream left after a failure is the empty calendar that took the name. It must be moved to
    // the predecessor before DbClose resets the descriptor.
    if (replacesPredecessor && descriptor.Stream)
        Reinstate(*predecessor, std::move(*descriptor.Stream));
    DbClose(descriptor);
    return TextId::CreateFailed;
}

TextId DbOpen(DbDescriptor& descriptor, File::Access access, const DbDescriptor* predecessor)
{
    DbClose(descriptor);
    TextId result = OpenStream(descriptor, access, predecessor);
    if (result == TextId::None)
        result = DbScanFile(descriptor);
    // A failed scan may have filled part of the descriptor, so it is reset as after a failed
    // opening.
    if (result != TextId::None)
        DbClose(descriptor);
    return result;
}

TextId UpgradeCalendarFile(DbDescriptor& descriptor)
{
    descriptor.Header = NewHeader();
    // Links are left out of this write. On failure the descriptor is closed, and must be opened
    // again before use.
    const TextId result = DbSave(descriptor, true);
    if (result != TextId::None)
        DbClose(descriptor);
    return result;
}

TextId DbSave(DbDescriptor& descriptor, bool headerOnly)
{
    if (!descriptor.Stream)
        return TextId::None;
    DbChanges changes = {.Header = descriptor.Header};
    if (!headerOnly)
        changes.Links = IdxAllLinks(descriptor.Links);
    return DbRewrite(descriptor, std::move(changes));
}

TextId DbSaveLinks(DbDescriptor& descriptor)
{
    if (!descriptor.Stream)
        return TextId::None;
    std::vector<TaskAssigneeLink> links = IdxAllLinks(descriptor.Links);
    // A file without a link section compares equal to an empty list, so a calendar that never had
    // links is not rewritten. The comparison heeds order, which works because the index keeps the
    // order of the section.
    if (links == descriptor.StoredLinks.value_or(std::vector<TaskAssigneeLink>()))
        return TextId::None;
    return DbRewrite(descriptor, {.Links = std::move(links)});
}

void DbClose(DbDescriptor& descriptor)
{
    // The new value takes the name before the old one is overwritten. Everything else returns to
    // its default, so header and link changes that were not saved are lost.
    descriptor = {.FileName = std::move(descriptor.FileName)};
}
