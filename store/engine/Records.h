#pragma once

#include "store/time/EnhTime.h"

#include <array>

// The records of a calendar file, as values. All their text is Windows-1252.

using RecordId = uint16_t;
constexpr RecordId NoRecord = 0;
constexpr RecordId MaxRecordId = 65534;

constexpr size_t MaxNameLength = 30;
constexpr size_t MaxNotesLength = 300;
constexpr int MaxPriorNotice = 365;

// A damaged file may hold any other number.
enum class TaskKind : int16_t { Anniversary, Event, Deadline, Phase, ActionItem };

// The bits of TaskRecord::Flags.
struct TaskFlag {
    enum : uint32_t {
        ColorMask = 0x7F, // For an anniversary, its type.
        Alarm = 0x800,
        KeyEvent = 0x1000,
        PriorityA = 0x2000,
        PriorityB = 0x4000,
        PriorityC = 0x8000,
        Overdue = 0x10000, // This and Due are set in summaries only, never stored.
        Due = 0x20000,
        BehindSchedule = 0x40000,
        OnSchedule = 0x80000,
        AheadOfSchedule = 0x100000,
        Completed = 0x200000,
    };
};

constexpr std::array<std::string_view, 6> AnniversaryTypes = {
    "Birthday", "Wedding Anniversary", "National Holiday", "Religious Holiday", "Annual Business", "Annual Personal",
};

struct RecurrenceRule {
    // The lowest method bit that is set in Mask chooses the method. The options of different methods share bits.
    enum : uint32_t {
        NonRecurring = 0x01,
        Yearly = 0x02,
        DaysOfWeek = 0x04,
        FixedInterval = 0x08,
        DayOfMonth = 0x10,

        YearlyByWeekday = 0x20,
        IntervalInDays = 0x20,
        IntervalInWeeks = 0x40,
        IntervalInMonths = 0x80,
    };

    static constexpr int LastWeek = 5;
    static constexpr uint32_t WeekdayBit(Weekday weekday) { return 0x20U << (weekday + 6) % DaysPerWeek; }
    // `week` runs from 1 to LastWeek.
    static constexpr uint32_t WeekBit(int week) { return 0x800U << week; }
    static constexpr uint32_t MonthBit(int month) { return 0x10000U << month; }

    DayNumber LastDayUpTo(DayNumber limit) const { return EndDate != NoDate && EndDate < limit ? EndDate : limit; }

    uint32_t Mask = NonRecurring;
    DayNumber EndDate = NoDate;
    int16_t Number = 0; // The interval, or the day of the month.

    bool operator==(const RecurrenceRule&) const = default;
};

struct TaskRecord {
    static constexpr std::string_view Table = "TASKS";
    static constexpr std::string_view LinkedTable = "RESPN";

    RecordId Id = NoRecord;
    TaskKind Kind = TaskKind::Event;
    std::string Description;
    RecurrenceRule Recurrence;
    DayNumber StartDate = NoDate;
    std::string Notes;
    int16_t PriorNotice = 0;
    TimeValue StartTime = NoTime;
    TimeValue EndTime = NoTime;
    DayNumber EndDate = NoDate; // The last day of a phase, the goal of an action item.
    uint32_t Flags = 0;

    bool operator==(const TaskRecord&) const = default;
};

struct AssigneeRecord {
    static constexpr std::string_view Table = "RESPN";
    static constexpr std::string_view LinkedTable = {};

    RecordId Id = NoRecord;
    std::string Name;

    bool operator==(const AssigneeRecord&) const = default;
};

struct TaskAssigneeLink {
    RecordId Task = NoRecord;
    RecordId Assignee = NoRecord;

    bool operator==(const TaskAssigneeLink&) const = default;
};
