#pragma once

#include "store/schedule/TaskIndex.h"

struct SearchFields {
    bool Description = true;
    bool Assignee = true;
    bool Notes = true;
};

// The tasks with `text` anywhere in one of the chosen fields, whatever its case: the own ones, then the shared ones.
// `text` is Windows-1252; an empty one finds nothing.
std::vector<TaskKey> SearchTasks(const TaskIndexes& tasks, std::string_view text, SearchFields fields);
