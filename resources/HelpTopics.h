/*
 * Numbers the help topics apart from the commands: 1012 is DeletePastDue here but ViewActions in
 * Command, so the two must not be cast into each other.
 */
#pragma once

// The pages of the help file, by context number.
enum class HelpTopic {
    Contents = 1,
    UsingHelp = 2,
    DeletePastDue = 1012,
    Assignees = 1016,
    Filter = 1020,
    NewFile = 1028,
    Printing = 1037,
    Search = 1048,
    ProgramSettings = 1049,
    FileSettings = 1050,
    SharedCalendars = 1051,
    EditingTasks = 1060,
    Clipboard = 1061,
    SelectingDates = 1064,
    Itinerary = 1066,
    MonthlyCalendar = 1067,
    Planner = 1068,
    Timeline = 1069,
    WeeklyCalendar = 1070,
    Welcome = 1071,
};
