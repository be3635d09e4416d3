#include "dialogs/tasks/ActionEditor.h"

#include "dialogs/tasks/pages/ActionDlg.h"

TActionEditor::TActionEditor(QWidget* parent, const TaskTemplate& start, TDataBase& database, MessageTarget& messages)
    : EntryEditor(parent, start, database, messages)
{
    AddEntryPage<TActionDlg>();
    Start();
}
