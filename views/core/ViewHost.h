#pragma once

#include "store/engine/DataBase.h"
#include "store/schedule/TaskIndex.h"
#include "store/schedule/TaskTemplate.h"
#include "store/settings/SysPrefs.h"
#include "views/core/UserMessage.h"

class QString;

// What the views need from the application.
class ViewHost : public MessageTarget, public ErrorSink {
public:
    virtual TaskIndexes& Tasks() = 0;
    virtual const TSysPrefs& ProgramSettings() const = 0;
    virtual void SetStatusText(const QString& text) = 0;
    // The view settings are part of the open calendar, if there is one.
    virtual void MarkCalendarChanged() = 0;

    // Both run modal, and report only through WM_TASK_SAVED and WM_TASK_DELETED.
    virtual void EditTask(const TaskTemplate& start) = 0;
    virtual void EditActionItem(const TaskTemplate& start) = 0;

    // The editor that suits a stored task of the open calendar.
    void EditStoredTask(TaskKind kind, RecordId id)
    {
        const TaskTemplate start = {.Kind = kind, .Mode = EditMode::GivenRecord, .Id = id};
        if (kind == TaskKind::ActionItem)
            EditActionItem(start);
        else
            EditTask(start);
    }
};
