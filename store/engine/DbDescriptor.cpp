/*
 * Translates slot numbers into file offsets and looks up tables, records and link ends in the
 * descriptor. Offsets rest on the runs being sorted by First and beginning at slot 0.
 */
#include "store/engine/DbDescriptor.h"

#include <algorithm>

namespace {

const DbTable::Run& RunOf(const DbTable& table, SlotNumber slot)
{
    // The run before the first one that starts after the slot holds it. With runs from 0 and 80,
    // slot 79 lies in the first and slot 80 in the second.
    const auto after = std::ranges::upper_bound(table.Runs, slot, {}, &DbTable::Run::First);
    return *std::prev(after);
}

} // namespace

int64_t DbTable::OffsetOf(SlotNumber slot) const
{
    const Run& run = RunOf(*this, slot);
    return run.Offset + static_cast<int64_t>((slot - run.First) * RecordSize);
}

SlotNumber DbTable::RunLengthFrom(SlotNumber slot) const
{
    const auto after = std::ranges::upper_bound(Runs, slot, {}, &Run::First);
    return (after == Runs.end() ? SlotCount : after->First) - slot;
}

std::vector<SlotNumber> DbSlotsOf(const DbTable& table, RecordId id)
{
    // The id must be in the index, since the result is dereferenced unchecked.
    std::vector<SlotNumber> slots = {*IdxFind(table.Index, id)};
    const auto [first, end] = table.Repeats.equal_range(id);
    std::ranges::transform(first, end, std::back_inserter(slots), [](const auto& repeat) { return repeat.second; });
    std::ranges::sort(slots);
    return slots;
}

DbTable* DbFindTable(DbDescriptor& descriptor, std::string_view name)
{
    for (DbTable* table : descriptor.Tables()) {
        if (table->Name == name)
            return table;
    }
    return nullptr;
}

bool DbHasBothEnds(const DbDescriptor& descriptor, TaskAssigneeLink link)
{
    return IdxFind(descriptor.Tasks.Index, link.Task) && IdxFind(descriptor.Assignees.Index, link.Assignee);
}

std::string GetBaseFileName(const DbDescriptor& descriptor)
{
    return descriptor.FileName.filename();
}
