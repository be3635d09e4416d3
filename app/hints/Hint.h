#pragma once

#include "resources/HelpTopics.h"

#include <string_view>

enum class Hint {
    None = 0,
    NewFile = 11000,
    Printing,
    Clipboard,
    EditingTasks,
    DeletePastDue,
    Monthly,
    Weekly,
    Itinerary,
    Planner,
    Timeline,
    FileSettings,
    SharedCalendars,
    SelectingDates,
    Filter,
};

// What a hint says, and where the help says more.
struct HintContent {
    Hint Id;
    HelpTopic Details;
    std::string_view FirstParagraph;
    std::string_view SecondParagraph = {};
};

// Null for Hint::None.
const HintContent* FindHint(Hint hint);
