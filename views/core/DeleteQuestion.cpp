/*
 * Words the question asked before a deletion. For a task that does not recur `plain` comes back
 * untouched; otherwise only its text is replaced, and whatever else the box holds stays.
 */
#include "views/core/DeleteQuestion.h"

#include "platform/ui/TextConversion.h"
#include "views/core/KindName.h"

MessageBox DeleteQuestion(const TVitalTaskInfo& task, MessageBox plain)
{
    if (!task.Recurs())
        return plain;
    const QString kind = QString(KindName(task.Kind)).toLower();
    // An anniversary comes back every year by its nature, so the question is only whether every year goes.
    const bool yearly = task.Kind == TaskKind::Anniversary;
    const QString what = yearly ? kind : QString("recurring %1").arg(kind);
    // An event described as "Staff" becomes: the recurring event "Staff". Without a description it
    // is: this recurring event.
    const QString name = task.Description.empty()
                             ? QString("this %1").arg(what)
                             : QString("the %1 \"%2\"").arg(what, FromCalendarText(task.Description));
    plain.Text = yearly ? QString("Delete %1 from every year of the calendar?").arg(name)
                        : QString("Delete %1 and every one of its occurrences from the calendar?  Its days cannot be "
                                  "deleted one at a time.")
                              .arg(name);
    return plain;
}
