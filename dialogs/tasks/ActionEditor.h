#pragma once

#include "dialogs/tasks/EntryEditor.h"
#include "dialogs/tasks/buffers/ActionEntryBuffer.h"

// The editor of action items.
class TActionEditor : public EntryEditor<ActionEntryBuffer> {
public:
    TActionEditor(QWidget* parent, const TaskTemplate& start, TDataBase& database, MessageTarget& messages);
};
