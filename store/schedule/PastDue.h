#pragma once

#include "store/engine/DataBase.h"

// Moves the start of a recurring task forward to `cutOff`, or to its first date from then on, and rewrites it.
bool RollRecurringTask(TDataBase& database, TaskRecord task, DayNumber cutOff);

// Deletes the events, deadlines and phases that ended before `today`, and rolls forward those that still recur.
void DeletePastDue(TDataBase& database, DayNumber today);
