#pragma once

#include "platform/ui/Desktop.h"
#include "store/schedule/VitalTaskInfo.h"

// What to ask before a task of the open calendar is deleted. The file cannot leave out one day of a recurring task, so
// such a task goes with every one of its days, and the question says so (for an anniversary, every year of it); for
// any other task it is `plain`.
MessageBox DeleteQuestion(const TVitalTaskInfo& task, MessageBox plain);
