#include "store/engine/DbScan.h"

#include "store/engine/FileWindow.h"

namespace {

constexpr int64_t StampEnd = TagSize + StoredSize<FileStamp>;
constexpr int64_t ViewPrefsEnd = StampEnd + StoredSize<ViewPrefsRecord>;

int64_t HeaderEndOf(const FileStamp& stamp)
{
    constexpr int64_t olderHeaderSize = 194;
    constexpr int firstMinorWithSettings = 2;

    if (!stamp.IsOutdated())
        return HeaderEnd;
    return stamp.Minor < firstMinorWithSettings ? StampEnd : TagSize + olderHeaderSize;
}

// Only the first section is searched for: further on, the bytes of a tag may be part of somebody's note.
std::optional<int64_t> DbFindTag(FileWindow& file, int64_t expected)
{
    if (file.At(expected, TagSize) == TasksTag)
        return expected;
    for (const Tag& tag : {TasksTag, AssigneesTag, LinksTag}) {
        if (const std::optional<int64_t> offset = file.Find(tag))
            return offset;
    }
    return std::nullopt;
}

// The header may be shorter than it should be, and then ends at the first section.
void DbReadHeader(DbDescriptor& descriptor, std::string_view head, int64_t firstSection)
{
    descriptor.Header.Stamp = Decode<FileStamp>(head.substr(TagSize));
    const bool isCurrent = !descriptor.Header.Stamp.IsOutdated();
    if (isCurrent && firstSection >= ViewPrefsEnd)
        descriptor.Header = Decode<FileHeader>(head.substr(TagSize));
    if (isCurrent && firstSection >= HeaderEnd)
        descriptor.StoredHeader = head.substr(TagSize);
    else
        descriptor.StoredHeader = Encode(descriptor.Header);
}

void DbScanRecord(DbTable& table, RecordId id, SlotNumber slot)
{
    if (id == NoRecord || id > MaxRecordId)
        table.Index.FreeSlots.push(slot);
    else if (IdxFind(table.Index, id))
        table.Repeats.emplace(id, slot);
    else
        IdxInsert(table.Index, id, slot);
}

// This and DbReadLinkBlock answer with the offset at which the section ends.
int64_t DbBuildIndex(DbTable& table, FileWindow& file, int64_t offset)
{
    for (table.FirstSlotOffset = offset;; offset = table.OffsetOf(++table.SlotCount)) {
        const std::string_view slot = file.At(offset, table.RecordSize);
        if (slot.size() < table.RecordSize || StartsWithSectionTag(slot))
            return offset;
        DbScanRecord(table, DecodeId(slot), table.SlotCount);
    }
}

int64_t DbReadLinkBlock(std::vector<TaskAssigneeLink>& links, FileWindow& file, int64_t offset)
{
    for (;; offset += StoredSize<TaskAssigneeLink>) {
        const std::string_view entry = file.At(offset, TagSize);
        if (entry.size() < StoredSize<TaskAssigneeLink> || StartsWithSectionTag(entry))
            return offset;
        links.push_back(Decode<TaskAssigneeLink>(entry));
    }
}

void DbReadSections(DbDescriptor& descriptor, FileWindow& file, int64_t offset)
{
    for (;;) {
        const std::string_view tag = file.At(offset, TagSize);
        offset += TagSize;
        if (tag == TasksTag && descriptor.Tasks.FirstSlotOffset == 0)
            offset = DbBuildIndex(descriptor.Tasks, file, offset);
        else if (tag == AssigneesTag && descriptor.Assignees.FirstSlotOffset == 0)
            offset = DbBuildIndex(descriptor.Assignees, file, offset);
        else if (tag == LinksTag && !descriptor.StoredLinks)
            offset = DbReadLinkBlock(descriptor.StoredLinks.emplace(), file, offset);
        else
            return;
    }
}

void DbIndexLinks(DbDescriptor& descriptor)
{
    if (!descriptor.StoredLinks)
        return;
    for (const TaskAssigneeLink& link : *descriptor.StoredLinks) {
        if (DbHasBothEnds(descriptor, link))
            IdxInsert(descriptor.Links, link);
        else
            descriptor.MayStoreDanglingLinks = true;
    }
}

} // namespace

TextId DbScanFile(DbDescriptor& descriptor)
{
    FileWindow file(*descriptor.Stream);
    const std::string head(file.At(0, HeaderEnd));
    const std::optional<int64_t> size = descriptor.Stream->Size();
    if (!size || head.size() < TagSize)
        return TextId::ReadFailed;
    if (!head.starts_with(FileTag) || *size > MaxCalendarSize)
        return TextId::NotACalendar;
    if (head.size() < StampEnd)
        return TextId::ReadFailed;
    const int64_t headerEnd = HeaderEndOf(Decode<FileStamp>(head.substr(TagSize)));
    if (std::ssize(head) < headerEnd)
        return TextId::ReadFailed;

    const int64_t firstSection = DbFindTag(file, headerEnd).value_or(*size);
    descriptor.Gap = {headerEnd, std::max<int64_t>(firstSection - headerEnd, 0)};
    DbReadHeader(descriptor, head, firstSection);
    DbReadSections(descriptor, file, firstSection);
    DbIndexLinks(descriptor);
    return file.HasFailed() ? TextId::ReadFailed : TextId::None;
}
