#pragma once

#include "store/engine/DataBase.h"
#include "store/schedule/TaskTemplate.h"
#include "views/core/UserMessage.h"

class QWidget;

// The two ways into the task editors. Both return when the editor has closed. What the user saves or deletes meanwhile
// is posted to `messages`, whose receiver does the deleting.

// For events, deadlines and phases; any other kind counts as an anniversary.
void EditTask(const TaskTemplate& start, TDataBase& database, MessageTarget& messages, QWidget* parent);
// Whatever kind `start` names.
void EditActionItem(const TaskTemplate& start, TDataBase& database, MessageTarget& messages, QWidget* parent);
