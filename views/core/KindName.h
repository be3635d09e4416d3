#pragma once

#include "store/engine/Records.h"

// The name of a kind of task, as a title: "Event", "Action Item".
const char* KindName(TaskKind kind);
