#pragma once

#include "dialogs/sheet/PropertyEntry.h"
#include "platform/ui/Geometry.h"

#include <optional>
#include <vector>

// Where the tabs of a strip lie. When they are wider than the strip, two arrows at its right end scroll them.
struct TabRow {
    // The room kept free to the left of the arrows.
    static constexpr int ArrowGap = 8;

    int Count() const { return static_cast<int>(Entries.size()); }
    // Empty for a tab that has been scrolled out to the left.
    TRect TabRect(int index) const;
    // The enabled tab at a point.
    std::optional<int> HitTest(TPoint point) const;

    bool LeftArrowActive() const { return FirstVisible > 0; }
    bool RightArrowActive() const;
    bool HasArrows() const { return LeftArrowActive() || RightArrowActive(); }
    TRect LeftArrow() const;
    TRect RightArrow() const;
    // Where the room for tabs ends.
    int TabLimit() const;

    // By one enabled tab; `step` is -1 or +1.
    void Scroll(int step);
    void EnsureVisible(int index);

    std::vector<TPropertyEntry> Entries;
    int FirstVisible = 0;
    int Width = 0;
    int TabHeight = 0;
    int ArrowSize = 0;
};
