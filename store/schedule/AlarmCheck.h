#pragma once

#include "store/schedule/TaskIndex.h"

#include <optional>
#include <set>

// Finds the alarms that fall due, minute by minute, and gives each occurrence's alarm once.
class AlarmCheck {
public:
    // The message of every alarm for the minute `now`, counted from 1 January 1901, in index order. Windows-1252.
    // An alarm whose minute went by unchecked, as while the computer slept, comes late if its event has not begun.
    std::vector<std::string> DueAlarms(const TaskIndex& tasks, int64_t now, int leadMinutes);

private:
    // The latest start, as a minute like `now`, that the previous check looked at.
    std::optional<int64_t> CheckedUpTo;
    // Local start and task of the recent alarms, because a minute comes twice when the clock is put back.
    std::set<std::pair<int64_t, RecordId>> Raised;
};
