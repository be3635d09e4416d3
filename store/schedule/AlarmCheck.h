#pragma once

#include "store/schedule/TaskIndex.h"

// Finds the alarms that fall due, minute by minute, and gives each occurrence's alarm once.
class AlarmCheck {
public:
    // The message of every alarm for the minute `now`, counted from 1 January 1901, in index order. Windows-1252.
    std::vector<std::string> DueAlarms(const TaskIndex& tasks, int64_t now, int leadMinutes);
};
