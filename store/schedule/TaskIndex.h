#pragma once

#include "store/schedule/VitalTaskInfo.h"

class TDataBase;

// Task summaries in the order of their keys. Any change may move them all.
class TaskIndex {
public:
    // Replaces a summary with the same key.
    void Add(TVitalTaskInfo task);
    void Remove(TaskKey key);
    void Clear();
    // Adds every task of an open database. False when some could not be read.
    bool Load(TDataBase& database, FileId source);

    const TVitalTaskInfo* Find(TaskKey key) const;

    size_t size() const { return Tasks.size(); }
    auto begin() const { return Tasks.begin(); }
    auto end() const { return Tasks.end(); }
    auto begin() { return Tasks.begin(); }
    auto end() { return Tasks.end(); }

private:
    std::vector<TVitalTaskInfo> Tasks;
};

// The tasks of the open calendar and of the shared ones.
struct TaskIndexes {
    TaskIndex OwnTasks;
    TaskIndex SharedTasks;

    const TVitalTaskInfo* Find(TaskKey key) const { return (key.File == OwnFile ? OwnTasks : SharedTasks).Find(key); }

    // Visits the own tasks, then the shared ones.
    template<class Visit>
    void ForEach(Visit visit)
    {
        for (TaskIndex* index : {&OwnTasks, &SharedTasks}) {
            for (TVitalTaskInfo& task : *index)
                visit(task);
        }
    }

    template<class Visit>
    void ForEach(Visit visit) const
    {
        const_cast<TaskIndexes*>(this)->ForEach([&](const TVitalTaskInfo& task) { visit(task); });
    }
};
