#pragma once

// The SVG files in pictures/, which are compiled into the programs.
enum class Picture {
    Dayloom,
    Hint,
    Background,
    AboutLoom,
    AboutCalendar,
    Setup,
    SetupLogo,

    New,
    Open,
    Save,
    PrintPreview,
    Print,
    Assignees,
    Search,
    Filter,
    Month,
    Week,
    Day,
    Timeline,
    Planner,
    Actions,
    FileSettings,
    Share,
    ProgramSettings,
    Help,
    Previous,
    Today,
    Next,
    StartDate,
    EndDate,

    PreviousPage,
    NextPage,
    OnePage,
    TwoPages,
    Done,

    Collapsed,
    Expanded,
    Leaf,
};

// The file's name without folder and extension.
const char* PictureName(Picture picture);
