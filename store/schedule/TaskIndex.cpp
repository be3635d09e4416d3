/*
 * Keeps the summaries of several files in one sorted vector, so that Find, Add and Remove can
 * locate a key by binary search. Load appends a file's tasks first and restores the order
 * afterwards, so nothing may search the index in between.
 */
#include "store/schedule/TaskIndex.h"

#include "store/engine/DataBase.h"

#include <algorithm>

namespace {

auto PlaceOf(auto& tasks, TaskKey key)
{
    return std::ranges::lower_bound(tasks, key, {}, &TVitalTaskInfo::Key);
}

} // namespace

void TaskIndex::Add(TVitalTaskInfo task)
{
    const auto place = PlaceOf(Tasks, task.Key());
    if (place != Tasks.end() && *place == task)
        *place = std::move(task);
    else
        Tasks.insert(place, std::move(task));
}

void TaskIndex::Remove(TaskKey key)
{
    if (Find(key))
        Tasks.erase(PlaceOf(Tasks, key));
}

void TaskIndex::Clear()
{
    Tasks.clear();
}

bool TaskIndex::Load(TDataBase& database, FileId source)
{
    // Loading a file again replaces its summaries instead of doubling them.
    std::erase_if(Tasks, [&](const TVitalTaskInfo& task) { return task.Source == source; });
    // A count, because appending may invalidate iterators.
    const auto others = std::ssize(Tasks);
    Tasks.reserve(Tasks.size() + database.TaskCount());

    const DayNumber today = Today();
    const bool isComplete = database.ForEachTask([&](TaskRecord&& task, const std::string& assignee) {
        Tasks.emplace_back(source, std::move(task), assignee, today);
    });

    // The new summaries came in id order, so they move to their place as one block.
    const auto loaded = Tasks.begin() + others;
    // With files 0 and 2 present, the block of file 1 moves in between them. This happens after a
    // failed read too, so a partial load is still sorted.
    std::rotate(std::ranges::lower_bound(Tasks.begin(), loaded, source, {}, &TVitalTaskInfo::Source), loaded,
                Tasks.end());
    return isComplete;
}

const TVitalTaskInfo* TaskIndex::Find(TaskKey key) const
{
    const auto place = PlaceOf(Tasks, key);
    return place != Tasks.end() && place->Key() == key ? &*place : nullptr;
}
