#pragma once

#include "dialogs/tasks/EntryEditor.h"
#include "dialogs/tasks/buffers/TaskEntryBuffer.h"

// The editor of events, deadlines, phases or anniversaries.
class TaskEditor : public EntryEditor<TaskEntryBuffer> {
public:
    TaskEditor(QWidget* parent, const TaskTemplate& start, TDataBase& database, MessageTarget& messages);
};
