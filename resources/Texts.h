#pragma once

#include "resources/Commands.h"

#include <string>
#include <string_view>

// The numbers of the texts. An operation that can fail answers with the text that says why, or with None.
enum class [[nodiscard]] TextId {
    None = 0,

    CalendarDayTip = 7,
    ItemTip = 10,
    PhaseTip = 11,
    DateRulerTip = 14,
    TimelineBarTip = 15,
    PlannerGridTip = 20,
    TimeRulerTip = 21,
    ItineraryGridTip = 23,

    FileExists = 10000,
    CreateFailed = 10001,
    FileNotFound = 10002,
    SectionNotFound = 10003,
    OutOfMemory = 10004,
    NoSuchTable = 10005,
    ReadFailed = 10006,
    NotACalendar = 10007,
    WriteFailed = 10008,
    RecordNotFound = 10009,
    TableFull = 10010,
    FileInUse = 10011,
    FileNotWritable = 10012,
    FileNotReadable = 10013,
    FileSupplanted = 10014,
    LastFileMissing = 10015,   // Of the file's path.
    SharedFilesUnread = 10016, // Of the paths, a line each.

    NameMissing = 10100,
    BadPriorNotice = 10101,
    BadDay = 10102,
    BadMonth = 10103,
    BadInterval = 10104,
    EndTimeBeforeStart = 10107,
    BadHour = 10108,
    BadMinute = 10109,
    BadTimeFormat = 10110,
    BadYear = 10111,
    NoWeekdayChosen = 10112,
    NoWeekChosen = 10113,
    NoMonthChosen = 10114,
    RecurrenceEndsBeforeStart = 10115,
    NoRecurrenceDay = 10116,
    EndDateBeforeStart = 10201,
};

// Empty for a number without a text.
std::string_view LoadText(TextId id);

// The text, or "Error: code # " and the number when there is none.
std::string ErrorText(TextId id);

// The status-bar text of a command and, after a line break, its balloon text if it has one.
std::string_view HintText(Command command);
