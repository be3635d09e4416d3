#include "views/grid/GridRect.h"

#include "platform/os/Strings.h"
#include "views/core/CalendarContainer.h"
#include "views/grid/AssigneeColors.h"

namespace {

constexpr int LeastLines = 2;
constexpr int LineSpacing = 2;
// A thinner bar would be all outline.
constexpr int LeastOutlinedHeight = 4;

TimeSlot SlotOf(const TEnhTime& time)
{
    return TimeToSlot(time.Hour(), time.Minute());
}

} // namespace

TGridRect::TGridRect(const RectBuilder& page, const TRect& area, RectActions actions, const SlotColumns& columns,
                     DayNumber day, std::vector<TDateItem> events, std::optional<int> mostHeight)
    : SlotRect(page, area, actions, columns)
    , Day(day)
    , ScrollRow(!mostHeight)
{
    SortList(events);
    for (const TDateItem& item : events) {
        if (const TVitalTaskInfo* event = Container.FindTask(item.Key))
            AddTask(*event);
    }
    Lines = std::max(CountOverlaps(), LeastLines);

    const int lineHeight = FontHeight(FontRole::Entry) + LineSpacing;
    const int height = Lines * lineHeight;
    Bottom = Top + std::clamp(mostHeight.value_or(height), LeastLines * lineHeight, height);
}

void TGridRect::AddTask(const TVitalTaskInfo& event)
{
    const TimeSlot start = SlotOf(event.StartTime);
    // An event that ends when or before it starts must still be seen.
    const TimeSlot end = event.EndTime.IsPresent() ? std::max(SlotOf(event.EndTime), start + 1) : start + SlotsPerHour;
    if (Columns.ColumnOf(start) < Columns.Count() && end > Columns.FirstSlot)
        Bars.push_back({event.Key(), std::max(Columns.ColumnOf(start), 0), end});
}

// Each bar takes the first line that is free in its columns. They come from left to right, so a line is free once its
// last bar has ended, and the search need only start over in a new column.
int TGridRect::CountOverlaps()
{
    std::vector<int> freeFrom;
    size_t line = 0;
    int column = 0;
    for (Bar& bar : Bars) {
        if (std::exchange(column, bar.FirstColumn) != bar.FirstColumn)
            line = 0;
        while (line < freeFrom.size() && freeFrom[line] > column)
            ++line;
        freeFrom.resize(std::max(freeFrom.size(), line + 1));
        freeFrom[line] = Prefs().OverlapEvents ? Columns.ColumnOf(bar.End - 1) + 1 : Columns.Count();
        bar.Line = static_cast<int>(line);
    }
    return static_cast<int>(freeFrom.size());
}

TRect TGridRect::AreaOf(const Bar& bar) const
{
    const auto topOf = [&](int64_t line) { return Top + static_cast<int>(line * Height() / Lines); };
    const int right = Columns.Left + (bar.End - Columns.FirstSlot) * Columns.ColumnWidth / Columns.SlotsPerColumn;
    const TRect area = {Columns.LeftOf(bar.FirstColumn), topOf(bar.Line), right, topOf(bar.Line + 1)};
    return area.Intersection(ColumnArea(0, Columns.Count() - 1));
}

void TGridRect::Paint(Canvas& canvas) const
{
    canvas.FillRect(*this, GetColor(ColorRole::Background));
    canvas.DrawLine({Left, Bottom - 1}, {Right, Bottom - 1}, GetPen(ColorRole::Lines));
    if (Columns.Left > Left)
        PaintDayLabel(canvas);
    PaintColumnLines(canvas, Top);
    if (IsSelected)
        canvas.FillRect(RangeArea(), SelColor);

    for (const Bar& bar : Bars) {
        // The whole line counts, since the description may stand beside the bar. So does the outline below it.
        const TRect area = AreaOf(bar);
        if (area.IsEmpty() || !canvas.IsVisible({Left, area.Top, Right, area.Bottom + 1}))
            continue;
        if (const TVitalTaskInfo* event = Container.FindTask(bar.Event))
            PaintBar(canvas, *event, area);
    }
}

void TGridRect::PaintDayLabel(Canvas& canvas) const
{
    const TRect label = {Left, Top, Columns.Left, Bottom};
    if (IsSelected)
        canvas.FillRect(label, Prefs().GetHighlight());

    const TJulianDate date(Day);
    const Color ground = OwnGround();
    DrawRectText(canvas, ShortWeekdayName(date.GetWeekday()), label.Inset(0, 1), FontRole::Entry, ground,
                 {Align::Center});
    DrawRectText(canvas, Printf("%s %02d", ShortMonthName(date.GetMonth()).c_str(), date.GetDay()), label.Inset(0, 1),
                 FontRole::Entry, ground, {Align::Center, VerticalAlign::Bottom});
}

void TGridRect::PaintBar(Canvas& canvas, const TVitalTaskInfo& event, const TRect& area) const
{
    const TAssigneeNode* assignee = Container.SharedCalendar.FindAssignee(event.Assignee, event.Source);
    const Color face = GetPaletteColor(assignee ? assignee->AssigneeId : NoAssigneeId);
    if (area.Height() < LeastOutlinedHeight) {
        canvas.FillRect(area, face);
        return;
    }

    // Bars that touch share their outline.
    const TRect box = Intersection({area.Left, area.Top, area.Right + 1, area.Bottom + 1});
    canvas.DrawRectangle(box, GetPen(ColorRole::Border), face);
    if (const TRect dragged = box.Inset(1, 1).Intersection(RangeArea()); !dragged.IsEmpty())
        canvas.FillRect(dragged, SelColor);

    // The descenders may be cut off, but no more.
    if (area.Height() >= Fonts[FontRole::Entry].Ascent())
        PaintDescription(canvas, event.Description, area, face);
}

// A bar that has its line to itself puts its text wherever there is the most room.
void TGridRect::PaintDescription(Canvas& canvas, std::string_view text, const TRect& bar, Color face) const
{
    const int roomLeft = bar.Left - Left;
    const int roomRight = Right - bar.Right;
    if (Prefs().OverlapEvents || bar.Width() >= std::max(roomLeft, roomRight))
        canvas.DrawText(text, bar, Fonts[FontRole::Entry], InkOn(face), {Align::Center});
    else
        DrawLabel(canvas, text, bar.WithHeight(bar.Height() - 1),
                  roomLeft >= roomRight ? LabelSide::Left : LabelSide::Right, FontRole::Entry,
                  GetColor(ColorRole::Background));
}
