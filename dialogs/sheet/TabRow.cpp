#include "dialogs/sheet/TabRow.h"

TRect TabRow::TabRect(int index) const
{
    if (index < FirstVisible)
        return {};
    int left = 0;
    for (int before = FirstVisible; before < index; ++before)
        left += Entries[before].Width;
    return {left, 0, left + Entries[index].Width - 1, TabHeight - 1};
}

std::optional<int> TabRow::HitTest(TPoint point) const
{
    if (point.X >= TabLimit())
        return std::nullopt;
    for (int index = FirstVisible; index < Count(); ++index) {
        if (Entries[index].Enabled && TabRect(index).Contains(point))
            return index;
    }
    return std::nullopt;
}

bool TabRow::RightArrowActive() const
{
    const int edge = LeftArrowActive() ? LeftArrow().Left - ArrowGap : Width;
    return !Entries.empty() && TabRect(Count() - 1).Right > edge;
}

TRect TabRow::LeftArrow() const
{
    return {Width - 2 * ArrowSize + 1, TabHeight - ArrowSize, Width - ArrowSize, TabHeight};
}

TRect TabRow::RightArrow() const
{
    return {Width - ArrowSize, TabHeight - ArrowSize, Width, TabHeight};
}

int TabRow::TabLimit() const
{
    return HasArrows() ? LeftArrow().Left - ArrowGap : Width;
}

void TabRow::Scroll(int step)
{
    const int last = Count() - 1;
    int first = FirstVisible + step;
    while (first > 0 && first < last && !Entries[first].Enabled)
        first += step;
    FirstVisible = std::clamp(first, 0, last);
}

void TabRow::EnsureVisible(int index)
{
    FirstVisible = std::min(FirstVisible, index);
    while (FirstVisible < index && TabRect(index).Right >= TabLimit())
        ++FirstVisible;
}
