#pragma once

// What the menu and the tool bars can ask for. The number is also that of the command's hint text.
enum class Command {
    FileNew = 24331,
    FileOpen = 24332,
    FileSave = 24333,
    FilePrintPreview = 24340,
    FilePrint = 24337,
    CopyToClipboard = 206,
    CopyToMetafile = 112,
    CopyToTextFile = 113,
    FilePrintSetup = 24338,
    Exit = 24310,

    EditDeadlines = 101,
    EditEvents = 107,
    EditAnniversaries = 108,
    EditPhases = 109,
    EditActions = 119,
    AssigneeList = 114,
    Search = 1013,
    Filter = 1014,
    DeletePastDue = 1011,

    ViewMonthly = 102,
    ViewWeekly = 110,
    ViewDaily = 111,
    ViewTimeline = 103,
    ViewTimelineAssignees = 106,
    ViewPlanner = 19,
    ViewActions = 1012,
    Next = 17,
    Previous = 18,
    Today = 16,
    SelectStartDate = 521,
    SelectEndDate = 522,

    ProgramSettings = 6,
    FileSettings = 105,
    ShareCalendars = 24335,

    HelpContents = 1010,
    HelpUsingHelp = 3,
    HelpAbout = 24389,
};
