#pragma once

#include "store/schedule/Occurrences.h"

#include <compare>
#include <vector>

// 0 is the open calendar; shared calendars count from 1.
using FileId = int;
constexpr FileId OwnFile = 0;

// Names a task across all calendars. Unlike a pointer to its summary, it may be kept.
struct TaskKey {
    FileId File = OwnFile;
    RecordId Id = NoRecord;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the 0 that the compiler compares with for a pointer.
    auto operator<=>(const TaskKey&) const = default;
};

enum class ActionStatus { None, Overdue, Due, BehindSchedule, OnSchedule, AheadOfSchedule, Completed };

// The fields of a task as the views read them.
struct VTI_REC {
    RecordId Id = NoRecord;
    TaskKind Kind = TaskKind::Event;
    int16_t PriorNotice = 0;
    uint32_t Flags = 0;
    DayNumber StartDate = NoDate;
    DayNumber EndDate = NoDate;
    TEnhTime StartTime{NoTime};
    TEnhTime EndTime{NoTime};
    std::string Description;
    std::string Notes;
    std::string Assignee;
};

// The summary of one task, with every date on which it occurs up to a year after the day it was built. Its dates are
// NoDate or within the range of TJulianDate whatever the file held, so sums and differences of them cannot overflow.
class TVitalTaskInfo : public VTI_REC {
public:
    TVitalTaskInfo() = default;
    // Whoever builds many summaries asks for today's date once.
    TVitalTaskInfo(FileId source, TaskRecord record, std::string assignee, DayNumber today = Today());

    TaskKey Key() const { return {Source, Id}; }

    // These two walk the dates from the first one on. To go through the dates, step with NextOccurrence.
    int OccurrenceCount() const;
    DayNumber OccurrenceAt(int index) const;
    // The first occurrence on or after `day`; NoDate when there is none.
    DayNumber NextOccurrence(DayNumber day) const { return Dates.Next(day); }
    bool OccursOn(DayNumber day) const { return OccursBetween(day, day); }
    bool OccursBetween(DayNumber first, DayNumber last) const { return Dates.FirstBetween(first, last) != NoDate; }
    // Whether its rule may give more than one date, so that deleting it takes more than one day.
    bool Recurs() const { return Dates.Recurs(); }

    std::string GetStartTimeText() const;
    std::string GetEndTimeText() const;
    char GetPriorityLetter() const;
    ActionStatus GetStatusCode() const;
    int GetColorIndex() const;
    int GetAnniversaryType() const;
    bool IsKeyEvent() const { return (Flags & TaskFlag::KeyEvent) != 0; }
    bool HasAlarm() const { return (Flags & TaskFlag::Alarm) != 0; }

    // Marks an action item Due on its goal date and Overdue after it. The marks last as long as the summary.
    void MarkIfDue(DayNumber today);

    bool operator<(const TVitalTaskInfo& other) const { return Key() < other.Key(); }
    bool operator==(const TVitalTaskInfo& other) const { return Key() == other.Key(); }

    FileId Source = OwnFile;

private:
    Occurrences Dates;
};
