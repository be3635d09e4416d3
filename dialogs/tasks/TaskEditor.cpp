/*
 * Builds the editor's pages for the kind of task in the template: one entry page, and for events
 * and deadlines a recurrence page that edits part of the same buffer.
 */
#include "dialogs/tasks/TaskEditor.h"

#include "dialogs/tasks/pages/AnnivDlg.h"
#include "dialogs/tasks/pages/DeadlineDlg.h"
#include "dialogs/tasks/pages/EventDlg.h"
#include "dialogs/tasks/pages/FreqDialog.h"
#include "dialogs/tasks/pages/PhaseDlg.h"

TaskEditor::TaskEditor(QWidget* parent, const TaskTemplate& start, TDataBase& database, MessageTarget& messages)
    : EntryEditor(parent, start, database, messages)
{
    switch (start.Kind) {
    case TaskKind::Event:
        AddEntryPage<TEventDlg>();
        AddPage("Recurring Event Setup", std::make_unique<TFreqDialog>(Buffer.Recurrence));
        break;
    case TaskKind::Deadline:
        AddEntryPage<TDeadlineDlg>();
        AddPage("Recurring Deadline Setup", std::make_unique<TFreqDialog>(Buffer.Recurrence));
        break;
    case TaskKind::Phase:
        AddEntryPage<TPhaseDlg>();
        break;
    default:
        AddEntryPage<TAnnivDlg>();
    }
    // It sends the loaded record through the pages present by now, so a page added later would
    // miss it.
    Start();
}
