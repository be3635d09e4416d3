#include "store/engine/DbScan.h"

#include "store/engine/FileWindow.h"

#include <algorithm>

namespace {

constexpr int64_t StampEnd = TagSize + StoredSize<FileStamp>;
constexpr int64_t ViewPrefsEnd = StampEnd + StoredSize<ViewPrefsRecord>;
// These bound the time that a hostile file can take, and are far more than damage leaves.
constexpr int MostTagsTried = 16;
constexpr int MostLayoutsRead = 32;

int64_t HeaderEndOf(const FileStamp& stamp)
{
    constexpr int64_t olderHeaderSize = 194;
    constexpr int firstMinorWithSettings = 2;

    if (!stamp.IsOutdated())
        return HeaderEnd;
    return stamp.Minor < firstMinorWithSettings ? StampEnd : TagSize + olderHeaderSize;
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

// A section as it lies in the file: its tag at Offset, then whole entries up to End.
struct Section {
    int64_t Offset;
    int64_t End;
};

struct Layout {
    std::vector<Section> Sections;
    bool ReachesEnd = false; // The last section ends with a whole entry where the file ends.
    int64_t StrayBytes = 0;  // Before a tag, and in no entry.
};

// Finds the sections of a file. Each ends where an entry of it would begin with a tag, and the next section begins
// there; so a note that holds the bytes of a tag is only a note. But where the entries of a section would run on to a
// ragged end of the file, one of the tags among them ends the section, and the bytes before that tag belong to no
// entry: the tag after which the rest of the file reads on whole entries to its end, leaving the fewest such bytes.
class LayoutFinder {
public:
    LayoutFinder(FileWindow& file, int64_t size)
        : File(file)
        , Size(size)
    {
    }

    // The first section follows the header, or lies wherever the first tag is: a header may be short, or followed by
    // a gap.
    std::optional<int64_t> FirstSection(int64_t headerEnd) { return IsTagAt(headerEnd) ? headerEnd : NextTag(TagSize); }

    // `offset` is that of a tag.
    Layout Read(int64_t offset)
    {
        Layout layout;
        for (;;) {
            const size_t entrySize = EntrySizeAt(offset);
            const int64_t start = offset + static_cast<int64_t>(TagSize);
            const int64_t end = EndOfEntries(start, entrySize);
            if (IsTagAt(end)) {
                layout.Sections.push_back({offset, end});
                offset = end;
                continue;
            }
            const auto entries = static_cast<int64_t>(entrySize);
            const Layout* rest = end == Size ? nullptr : BestRestAfterStrayBytes(start, entries);
            if (!rest) {
                layout.Sections.push_back({offset, end});
                layout.ReachesEnd = end == Size;
                return layout;
            }
            const int64_t next = rest->Sections.front().Offset;
            const int64_t cut = start + (next - start) / entries * entries;
            layout.Sections.push_back({offset, cut});
            layout.Sections.insert(layout.Sections.end(), rest->Sections.begin(), rest->Sections.end());
            layout.ReachesEnd = true;
            layout.StrayBytes = rest->StrayBytes + next - cut;
            return layout;
        }
    }

private:
    bool IsTagAt(int64_t offset) { return StartsWithSectionTag(File.At(offset, TagSize)); }

    size_t EntrySizeAt(int64_t offset)
    {
        const std::string_view tag = File.At(offset, TagSize);
        if (tag == TasksTag)
            return StoredSize<TaskRecord>;
        return tag == AssigneesTag ? StoredSize<AssigneeRecord> : StoredSize<TaskAssigneeLink>;
    }

    int64_t EndOfEntries(int64_t offset, size_t entrySize)
    {
        for (;; offset += static_cast<int64_t>(entrySize)) {
            const std::string_view entry = File.At(offset, std::max(entrySize, TagSize));
            if (entry.size() < entrySize || StartsWithSectionTag(entry))
                return offset;
        }
    }

    std::optional<int64_t> NextTag(int64_t from)
    {
        std::optional<int64_t> first;
        for (const Tag& tag : {TasksTag, AssigneesTag, LinksTag}) {
            const std::optional<int64_t> offset = File.Find(tag, from);
            if (offset && (!first || *offset < *first))
                first = offset;
        }
        return first;
    }

    const Layout* BestRestAfterStrayBytes(int64_t start, int64_t entrySize)
    {
        const auto strayBytes = [&](const Layout& rest) {
            return (rest.Sections.front().Offset - start) % entrySize + rest.StrayBytes;
        };
        const Layout* best = nullptr;
        std::optional<int64_t> tag = NextTag(start);
        for (int tried = 0; tag && tried < MostTagsTried; ++tried, tag = NextTag(*tag + 1)) {
            const Layout* rest = ReadOnce(*tag);
            if (!rest)
                break;
            if (rest->ReachesEnd && (!best || strayBytes(*rest) < strayBytes(*best)))
                best = rest;
        }
        return best;
    }

    // Null when too many have been read.
    const Layout* ReadOnce(int64_t offset)
    {
        if (const auto known = Known.find(offset); known != Known.end())
            return &known->second;
        if (LayoutsRead == MostLayoutsRead)
            return nullptr;
        ++LayoutsRead;
        Layout layout = Read(offset);
        return &Known.insert_or_assign(offset, std::move(layout)).first->second;
    }

    FileWindow& File;
    int64_t Size;
    std::map<int64_t, Layout> Known; // By the offset of their first tag.
    int LayoutsRead = 0;
};

// What this system writes: the tables and perhaps the links, in this order and nothing between them.
bool HasUsualShape(FileWindow& file, const Layout& layout)
{
    constexpr std::array usualOrder = {TasksTag, AssigneesTag, LinksTag};

    const std::vector<Section>& sections = layout.Sections;
    if (!layout.ReachesEnd || sections.size() < 2 || sections.size() > usualOrder.size())
        return false;
    for (size_t i = 0; i < sections.size(); ++i) {
        if (file.At(sections[i].Offset, TagSize) != usualOrder[i])
            return false;
        if (i + 1 < sections.size() && sections[i].End != sections[i + 1].Offset)
            return false;
    }
    return true;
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

// A table that comes in several sections has their slots one after another, and so do the links. A failed read ends
// the section, and the scan.
void DbReadSection(DbDescriptor& descriptor, FileWindow& file, Section section)
{
    const std::string tag(file.At(section.Offset, TagSize));
    const int64_t start = section.Offset + static_cast<int64_t>(TagSize);
    if (tag == std::string_view(LinksTag)) {
        std::vector<TaskAssigneeLink>& links =
            descriptor.StoredLinks ? *descriptor.StoredLinks : descriptor.StoredLinks.emplace();
        for (int64_t offset = start; offset < section.End; offset += StoredSize<TaskAssigneeLink>) {
            const std::string_view entry = file.At(offset, StoredSize<TaskAssigneeLink>);
            if (file.HasFailed())
                return;
            links.push_back(Decode<TaskAssigneeLink>(entry));
        }
        return;
    }

    DbTable& table = tag == std::string_view(TasksTag) ? descriptor.Tasks : descriptor.Assignees;
    const auto recordSize = static_cast<int64_t>(table.RecordSize);
    if (start < section.End)
        table.Runs.push_back({table.SlotCount, start});
    for (int64_t offset = start; offset < section.End; offset += recordSize) {
        const std::string_view slot = file.At(offset, TagSize);
        if (file.HasFailed())
            return;
        DbScanRecord(table, DecodeId(slot), table.SlotCount++);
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
    const std::optional<int64_t> size = descriptor.Stream->Size();
    if (!size)
        return TextId::ReadFailed;
    FileWindow file(*descriptor.Stream, *size);
    const std::string head(file.At(0, HeaderEnd));
    if (head.size() < TagSize)
        return TextId::ReadFailed;
    if (!head.starts_with(FileTag) || *size > MaxCalendarSize)
        return TextId::NotACalendar;
    if (head.size() < StampEnd)
        return TextId::ReadFailed;
    const int64_t headerEnd = HeaderEndOf(Decode<FileStamp>(head.substr(TagSize)));
    if (std::ssize(head) < headerEnd)
        return TextId::ReadFailed;

    LayoutFinder finder(file, *size);
    const std::optional<int64_t> firstSection = finder.FirstSection(headerEnd);
    descriptor.Gap = {headerEnd, std::max<int64_t>(firstSection.value_or(*size) - headerEnd, 0)};
    DbReadHeader(descriptor, head, firstSection.value_or(*size));
    const Layout layout = firstSection ? finder.Read(*firstSection) : Layout();
    for (const Section& section : layout.Sections)
        DbReadSection(descriptor, file, section);
    descriptor.IsMisshapen = !HasUsualShape(file, layout);
    DbIndexLinks(descriptor);
    return file.HasFailed() ? TextId::ReadFailed : TextId::None;
}
