#include "views/core/DeleteQuestion.h"

#include "platform/ui/TextConversion.h"
#include "views/core/KindName.h"

MessageBox DeleteQuestion(const TVitalTaskInfo& task, MessageBox plain)
{
    if (!task.Recurs())
        return plain;
    const QString kind = QString(KindName(task.Kind)).toLower();
    const QString name = task.Description.empty()
                             ? QString("this recurring %1").arg(kind)
                             : QString("the recurring %1 \"%2\"").arg(kind, FromCalendarText(task.Description));
    plain.Text =
        QString("Delete %1 and every one of its occurrences from the calendar?  Its days cannot be deleted one "
                "at a time.")
            .arg(name);
    return plain;
}
