#pragma once

#include "store/engine/DataBase.h"

// The one assignee of a task, by name. An empty name is none.

std::string ReadAssigneeName(TDataBase& database, RecordId task);

enum class LinkResult { Failed, Linked, LinkedToNewAssignee };

// Adds an assignee when none has exactly this name. A failure leaves the task's link as it was.
[[nodiscard]] LinkResult LinkAssignee(TDataBase& database, RecordId task, const std::string& name);
