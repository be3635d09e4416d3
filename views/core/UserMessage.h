#pragma once

#include "resources/Commands.h"
#include "store/engine/Records.h"

enum UserMessageId {
    WM_TASK_DELETED = 1025,
    WM_TASK_SAVED,
    WM_CLOCK_MINUTE,
    WM_ASSIGNEES_CHANGED,
    WM_SETTINGS_CHANGED,
    WM_DATE_SELECTED,
};

// News for the main frame. Each message fills only its own fields.
struct UserMessage {
    UserMessageId Id;
    RecordId Task = NoRecord;                  // WM_TASK_DELETED, WM_TASK_SAVED
    int64_t Minute = 0;                        // WM_CLOCK_MINUTE, counted from 1 January 1901
    Command Source = Command::SelectStartDate; // WM_DATE_SELECTED: this or SelectEndDate
    DayNumber Date = NoDate;                   // WM_DATE_SELECTED

    bool operator==(const UserMessage&) const = default;
};

class MessageTarget {
public:
    virtual ~MessageTarget() = default;

    // Handled from the event loop, in the order of posting.
    virtual void Post(const UserMessage& message) = 0;
    // Handled before this returns.
    virtual void Send(const UserMessage& message) = 0;
};
