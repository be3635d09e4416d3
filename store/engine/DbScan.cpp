#include "store/engine/DbScan.h"

#include "store/engine/FileWindow.h"

#include <algorithm>
#include <bit>
#include <map>

namespace {

constexpr int64_t StampEnd = TagSize + StoredSize<FileStamp>;
constexpr int64_t ViewPrefsEnd = StampEnd + StoredSize<ViewPrefsRecord>;
// These bound the time and memory that a hostile file can take, and are far more than damage leaves: the tags tried
// after a ragged section, the layouts read from them, and the sections followed one after another. What lies beyond
// the last section followed is left as a ragged end is.
constexpr int MostTagsTried = 16;
constexpr int MostLayoutsRead = 32;
constexpr int MostSectionsFollowed = 64;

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

// The kinds of section, in the order that this system writes them.
constexpr std::array SectionTags = {TasksTag, AssigneesTag, LinksTag};
constexpr std::array EntrySizes = {StoredSize<TaskRecord>, StoredSize<AssigneeRecord>, StoredSize<TaskAssigneeLink>};
constexpr size_t TasksKind = 0;
constexpr size_t AssigneesKind = 1;
constexpr size_t LinksKind = 2;

// A section as it lies in the file: the tag of SectionTags[Kind] at Offset, then whole entries up to End.
struct Section {
    size_t Kind;
    int64_t Offset;
    int64_t End;
};

struct Layout {
    std::vector<Section> Sections;
    bool ReachesEnd = false; // The last section ends with a whole entry where the file ends.
    int64_t StrayBytes = 0;  // Before a tag, and in no entry.
};

// Where the section tags lie in a file: a bit for each byte that begins one. They are found in one pass, so that
// trying layouts reads little more, and take an eighth of the size of the file.
class TagPlaces {
public:
    TagPlaces(FileWindow& file, int64_t size)
        : Size(size)
        , Starts(static_cast<size_t>(size / BitsPerWord + 1))
    {
        // The pieces overlap by less than a tag, so that each tag lies whole in just one of them.
        constexpr int64_t step = FileWindow::Capacity - (TagSize - 1);

        for (int64_t start = TagSize;; start += step) {
            const std::string_view piece = file.At(start, FileWindow::Capacity);
            for (const std::string_view tag : SectionTags) {
                for (size_t at = piece.find(tag); at != std::string_view::npos; at = piece.find(tag, at + 1)) {
                    const int64_t offset = start + static_cast<int64_t>(at);
                    Starts[offset / BitsPerWord] |= uint64_t{1} << (offset % BitsPerWord);
                    ++Count;
                }
            }
            if (piece.size() < FileWindow::Capacity)
                return;
        }
    }

    bool IsTagAt(int64_t offset) const
    {
        return offset / BitsPerWord < std::ssize(Starts)
               && (Starts[offset / BitsPerWord] >> (offset % BitsPerWord) & 1) != 0;
    }

    // The first tag at `from` or after it.
    std::optional<int64_t> Next(int64_t from) const { return Find(from, std::ssize(Starts) * BitsPerWord, AllBits); }

    // The first tag from `from` up to `last` that lies a whole number of `step` bytes after `from`.
    std::optional<int64_t> NextInStep(int64_t from, int64_t step, int64_t last) const
    {
        // Where a word holds whole steps, the places in step are the same in every word, and tested all at once.
        if (BitsPerWord % step == 0) {
            uint64_t inStep = 0;
            for (int64_t bit = from % step; bit < BitsPerWord; bit += step)
                inStep |= uint64_t{1} << bit;
            return Find(from, last, inStep);
        }
        // Otherwise whichever take less time are walked: the tags, or the places in step, which are about four times as
        // quick to pass.
        constexpr int64_t placesPerTag = 4;
        if (Count * step * placesPerTag < Size) {
            for (std::optional<int64_t> tag = Find(from, last, AllBits); tag; tag = Find(*tag + 1, last, AllBits)) {
                if ((*tag - from) % step == 0)
                    return tag;
            }
            return std::nullopt;
        }
        for (int64_t place = from; place <= last; place += step) {
            if (IsTagAt(place))
                return place;
        }
        return std::nullopt;
    }

private:
    static constexpr int64_t BitsPerWord = 64;
    static constexpr uint64_t AllBits = ~uint64_t{0};

    // The first tag from `from` up to `last` of the places that `mask` marks in each word.
    std::optional<int64_t> Find(int64_t from, int64_t last, uint64_t mask) const
    {
        const int64_t lastWord = std::min(last / BitsPerWord, std::ssize(Starts) - 1);
        int64_t word = from / BitsPerWord;
        if (word > lastWord)
            return std::nullopt;
        uint64_t bits = Starts[word] & mask & AllBits << (from % BitsPerWord);
        while (bits == 0) {
            if (++word > lastWord)
                return std::nullopt;
            bits = Starts[word] & mask;
        }
        const int64_t tag = word * BitsPerWord + std::countr_zero(bits);
        return tag <= last ? std::optional(tag) : std::nullopt;
    }

    int64_t Size;
    std::vector<uint64_t> Starts;
    int64_t Count = 0;
};

// Finds the sections of a file. Each ends where an entry of it would begin with a tag, and the next section begins
// there; so a note that holds the bytes of a tag is only a note. But where the entries of a section would run on to a
// ragged end of the file, one of the tags among them ends the section, and the bytes before that tag belong to no
// entry: the tag after which the rest of the file reads on whole entries to its end, leaving the fewest such bytes.
class LayoutFinder {
public:
    LayoutFinder(FileWindow& file, int64_t size)
        : File(file)
        , Tags(file, size)
        , Size(size)
    {
    }

    // The first section follows the header, or lies wherever the first tag is: a header may be short, or followed by
    // a gap.
    std::optional<int64_t> FirstSection(int64_t headerEnd) const
    {
        return Tags.IsTagAt(headerEnd) ? headerEnd : Tags.Next(TagSize);
    }

    // `offset` is that of a tag.
    Layout Read(int64_t offset)
    {
        Layout layout;
        for (;;) {
            const size_t kind = KindAt(offset);
            const auto entrySize = static_cast<int64_t>(EntrySizes[kind]);
            const int64_t start = offset + static_cast<int64_t>(TagSize);
            const int64_t end = EndOfEntries(start, entrySize);
            const bool mayGoOn = std::ssize(layout.Sections) + 1 < MostSectionsFollowed;
            if (mayGoOn && Tags.IsTagAt(end)) {
                layout.Sections.push_back({kind, offset, end});
                offset = end;
                continue;
            }
            const Layout* rest = end == Size || !mayGoOn ? nullptr : BestRestAfterStrayBytes(start, entrySize);
            if (!rest) {
                layout.Sections.push_back({kind, offset, end});
                layout.ReachesEnd = end == Size;
                return layout;
            }
            const int64_t next = rest->Sections.front().Offset;
            const int64_t cut = start + (next - start) / entrySize * entrySize;
            layout.Sections.push_back({kind, offset, cut});
            layout.Sections.insert(layout.Sections.end(), rest->Sections.begin(), rest->Sections.end());
            layout.ReachesEnd = true;
            layout.StrayBytes = rest->StrayBytes + next - cut;
            return layout;
        }
    }

private:
    // `offset` is that of a tag.
    size_t KindAt(int64_t offset)
    {
        const std::string_view tag = File.At(offset, TagSize);
        if (tag == TasksTag)
            return TasksKind;
        return tag == AssigneesTag ? AssigneesKind : LinksKind;
    }

    // Where the first entry that begins with a tag, or is cut short by the end of the file, would begin.
    int64_t EndOfEntries(int64_t start, int64_t entrySize) const
    {
        const int64_t wholeEnd = start + std::max<int64_t>(Size - start, 0) / entrySize * entrySize;
        return Tags.NextInStep(start, entrySize, wholeEnd).value_or(wholeEnd);
    }

    const Layout* BestRestAfterStrayBytes(int64_t start, int64_t entrySize)
    {
        const auto strayBytes = [&](const Layout& rest) {
            return (rest.Sections.front().Offset - start) % entrySize + rest.StrayBytes;
        };
        const Layout* best = nullptr;
        std::optional<int64_t> tag = Tags.Next(start);
        for (int tried = 0; tag && tried < MostTagsTried; ++tried, tag = Tags.Next(*tag + 1)) {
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
    const TagPlaces Tags;
    int64_t Size;
    std::map<int64_t, Layout> Known; // By the offset of their first tag.
    int LayoutsRead = 0;
};

// What this system writes: the tables and perhaps the links, in this order and nothing between them.
bool HasUsualShape(const Layout& layout)
{
    const std::vector<Section>& sections = layout.Sections;
    if (!layout.ReachesEnd || sections.size() < 2 || sections.size() > SectionTags.size())
        return false;
    for (size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].Kind != i)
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
    const int64_t start = section.Offset + static_cast<int64_t>(TagSize);
    if (section.Kind == LinksKind) {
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

    DbTable& table = section.Kind == TasksKind ? descriptor.Tasks : descriptor.Assignees;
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
    descriptor.IsMisshapen = !HasUsualShape(layout);
    DbIndexLinks(descriptor);
    return file.HasFailed() ? TextId::ReadFailed : TextId::None;
}
