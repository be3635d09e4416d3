#pragma once

// A calendar file is, in this order:
//
//     the file tag and the header
//     the tag of "TASKS" and its slots
//     the tag of "RESPN" and its slots
//     once it has been saved, the link tag and the links
//
// The slots of a table end where the next tag begins. A slot is rewritten where it is (DbSlots.h); every other change
// writes a new file and renames it over the old (DbRewrite.h).

#include "platform/os/File.h"
#include "store/engine/DbIndex.h"
#include "store/engine/DbLinkIndex.h"
#include "store/engine/Encoding.h"
#include "store/engine/Tags.h"

#include <map>
#include <vector>

// More than twice the size of a calendar with both tables full. It bounds the time and memory that any file can take.
constexpr int64_t MaxCalendarSize = 64 << 20;
constexpr int64_t HeaderEnd = TagSize + StoredSize<FileHeader>;

struct ByteRange {
    int64_t Offset = 0;
    int64_t Size = 0;
};

struct DbTable {
    // Slots that lie one after another in the file, from First up to the First of the next run.
    struct Run {
        SlotNumber First;
        int64_t Offset;
    };

    int64_t OffsetOf(SlotNumber slot) const;
    // How many of the slots from `slot` on lie one after another in the file.
    SlotNumber RunLengthFrom(SlotNumber slot) const;
    SlotNumber GrowthStep() const { return InitialCount / 2; }

    std::string_view Name;
    size_t RecordSize;
    SlotNumber InitialCount;

    // One run, unless the file came with the table in pieces: then the first change writes it whole.
    std::vector<Run> Runs;
    SlotNumber SlotCount = 0;
    DbIndex Index;
    // In a damaged file, the slots whose id an earlier slot has too. They are never read.
    std::multimap<RecordId, SlotNumber> Repeats;
};

// One calendar file and what is known about it. Apart from Header and Links, which are ahead of the file until it is
// saved, it agrees with the file after every operation, failed or not.
struct DbDescriptor {
    struct Bytes {
        int64_t Offset;
        std::string Content;
    };

    std::array<DbTable*, 2> Tables() { return {&Tasks, &Assignees}; }

    Path FileName;
    std::optional<File> Stream; // Locked when IsWritable.
    bool IsWritable = false;

    FileHeader Header;
    DbTable Tasks = {TaskRecord::Table, StoredSize<TaskRecord>, 80};
    DbTable Assignees = {AssigneeRecord::Table, StoredSize<AssigneeRecord>, 20};
    DbLinkIndex Links; // Both ends of each exist.

    std::string StoredHeader;
    // What lies between the header and the first section. It is kept: it may be a table that has lost its tag.
    ByteRange Gap;
    std::optional<std::vector<TaskAssigneeLink>> StoredLinks; // None without a link section.
    bool MayStoreDanglingLinks = false;
    // Sections out of their order, repeated, or with bytes between them that belong to none.
    bool IsMisshapen = false;

    bool IsInBatch = false;
    bool HasUnflushedSlots = false;

    // What a failure has left to be put right before anything else is written.
    std::optional<Bytes> SlotToRestore;
    bool IsRenameUnflushed = false;
    std::optional<File> Usurper; // The empty calendar that a failed DbCreate left under this one's name.
};

// The slot of a record and those of its repeats, in order.
std::vector<SlotNumber> DbSlotsOf(const DbTable& table, RecordId id);
// Null when there is no such table.
DbTable* DbFindTable(DbDescriptor& descriptor, std::string_view name);
bool DbHasBothEnds(const DbDescriptor& descriptor, TaskAssigneeLink link);
std::string GetBaseFileName(const DbDescriptor& descriptor);
