#pragma once

#include <array>
#include <cstdint>
#include <string>

struct FileStamp {
    static constexpr uint8_t CurrentMajor = 3;
    static constexpr uint8_t CurrentMinor = 1;

    uint8_t Major = 0;
    uint8_t Minor = 0;
    int16_t DayCount = 0; // From 1 January 1990 to the day the file was created or converted.

    bool IsOutdated() const { return Major < CurrentMajor; }
    bool operator==(const FileStamp&) const = default;
};

// A stamp with today's day count.
FileStamp MakeFileStamp(uint8_t major, uint8_t minor);

// One bit for each view. A damaged file may hold any number.
enum class ViewKind : int16_t {
    None = 0,
    Monthly = 1,
    Weekly = 2,
    Timeline = 4,
    TimelineByAssignee = 8,
    Itinerary = 16,
    Planner = 32,
    ActionList = 64,
};

// The look of a calendar as its file keeps it. The initial values are those of a new calendar.
struct ViewPrefsRecord {
    static constexpr size_t MaxFaceNameLength = 31;
    static constexpr size_t MaxTitleLength = 39;

    bool ShowEvents = true;
    bool ShowPhases = true;
    bool ShowDeadlines = true;
    bool ShowAnniversaries = true;
    bool Weekends = true;
    bool PlanningGrid = true;
    bool OverlapEvents = true;
    bool Horizontal = false;
    bool SortByPriority = true;
    bool SortByDate = false;
    bool SortByStatus = false;
    bool PhaseStyle1 = false;
    bool PhaseStyle2 = false;
    bool PhaseStyle3 = true;
    bool WordWrap = true;
    std::string FaceName = "Times New Roman";
    ::ViewKind ViewKind = ::ViewKind::Monthly;
    std::array<int16_t, 7> Colors = {47, 31, 7, 39, 7, 23, 7};
    // A title and a subtitle template for each view.
    std::array<std::string, 12> Titles = {
        "Calendar for %m1, %y1", "", "Week of %d1 %m1",        "", "Schedule for %s2",         "",
        "Timeline - %s1 to %e1", "", "Planner for %s3 to %e3", "", "Action List Status - %s2", "",
    };

    bool operator==(const ViewPrefsRecord&) const = default;
};

struct FileHeader {
    FileStamp Stamp;
    ViewPrefsRecord ViewPrefs;

    bool operator==(const FileHeader&) const = default;
};
