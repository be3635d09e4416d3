#include "dialogs/tasks/EditTask.h"

#include "dialogs/tasks/ActionEditor.h"
#include "dialogs/tasks/TaskEditor.h"

namespace {

TaskTemplate WithKind(TaskTemplate start, TaskKind kind)
{
    start.Kind = kind;
    return start;
}

} // namespace

void EditTask(const TaskTemplate& start, TDataBase& database, MessageTarget& messages, QWidget* parent)
{
    const bool isKnown = start.Kind >= TaskKind::Anniversary && start.Kind <= TaskKind::Phase;
    TaskEditor(parent, isKnown ? start : WithKind(start, TaskKind::Anniversary), database, messages).Execute();
}

void EditActionItem(const TaskTemplate& start, TDataBase& database, MessageTarget& messages, QWidget* parent)
{
    TActionEditor(parent, WithKind(start, TaskKind::ActionItem), database, messages).Execute();
}
