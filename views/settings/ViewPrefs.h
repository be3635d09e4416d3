#pragma once

#include "store/engine/FileHeader.h"
#include "store/schedule/SortedActions.h"
#include "views/settings/ColorSet.h"

// The views that have a title and a subtitle, in the order of their templates.
enum class TitleSet { Monthly, Weekly, Daily, Timeline, Planner, ActionList };
enum class TitleLine { Title, Subtitle };

enum class PhaseLook { Flat, Shadowed, Raised };

// The look of the open calendar: what its file stores, and what follows from that. A plain value, so that a dialog can
// work on a copy.
class TViewPrefs : public ViewPrefsRecord {
public:
    TViewPrefs() = default;
    explicit TViewPrefs(const ViewPrefsRecord& record);

    void Load(const ViewPrefsRecord& record);
    // Leaves the record's view kind alone.
    void Save(ViewPrefsRecord& record) const;

    bool ShowType(TaskKind kind) const;
    ActionSortMode SortMode() const;
    PhaseLook PhaseStyle() const;
    const std::string& GetFaceName() const { return FaceName; }

    // The named schemes, with this calendar's colours as scheme 0.
    TColorSet ColorSet() const;
    Color GetColor(ColorRole role) const;
    // The ground of whatever is selected, chosen so that the Text colour stays legible on it.
    Color GetHighlight() const;
    // The Text colour, or black or white where that would not show on `ground`.
    Color InkOn(Color ground) const;

    std::string& Title(TitleSet set, TitleLine line);
    // The template with its date codes filled in.
    std::string FormatTitle(TitleSet set, TitleLine line, DayNumber start, DayNumber end = NoDate) const;

    bool ShowActions = true; // Not stored.
};
