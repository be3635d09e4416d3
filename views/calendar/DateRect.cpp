#include "views/calendar/DateRect.h"

#include "platform/os/Strings.h"
#include "views/core/CalendarContainer.h"

TDateRect::TDateRect(const RectBuilder& page, const TRect& area, RectActions actions, DayNumber day, Style style,
                     std::vector<TDateItem> items, int barsTop)
    : TCalRectBase(page, area, actions)
    , Day(day)
    , Look(style)
    , Items(std::move(items))
    , BarsTop(barsTop)
{
    SortList(Items);
}

void TDateRect::Paint(Canvas& canvas) const
{
    canvas.DrawRectangle(*this, GetPen(ColorRole::Border), Ground(GetColor(ColorRole::Background)));
    const int boxWidth = PaintDayBox(canvas);
    const int headingHeight = PaintAnniversary(canvas, Left + boxWidth + TextGap());
    PaintEntries(canvas, {Left + TextGap(), Top + headingHeight + TextGap(), Right - TextGap(),
                          std::min(Bottom, BarsTop) - TextGap()});
}

int TDateRect::PaintDayBox(Canvas& canvas) const
{
    const std::string number = std::to_string(TJulianDate(Day).GetDay());
    TRect box = {Left, Top, Left + Fonts[FontRole::Heading].TextWidth(number), Bottom};

    if (Look == Style::VerticalWeek) {
        const std::string label = Printf("  %-10s", WeekdayName(WeekdayOf(Day)).c_str());
        box.Right += Fonts[FontRole::Label].TextWidth(label);
        box.Bottom = Top + FontHeight(FontRole::Heading);
        const Color fill = GetColor(ColorRole::Fill);
        canvas.DrawRectangle(box, GetPen(ColorRole::Border), fill);
        DrawRectText(canvas, label, box, FontRole::Label, {Align::Right, VerticalAlign::Bottom}, fill);
    } else {
        box.Right += 2 * TextGap();
    }
    DrawRectText(canvas, number, box.Inset(TextGap(), 0).Intersection(*this), FontRole::Heading);
    return box.Width();
}

int TDateRect::PaintAnniversary(Canvas& canvas, int left) const
{
    const int numberHeight = FontHeight(FontRole::Heading);
    const TVitalTaskInfo* first = Items.empty() ? nullptr : Container.FindTask(Items.front().Key);
    if (!first || first->Kind != TaskKind::Anniversary)
        return numberHeight;

    const TextFormat format = {.Horizontal = Align::Right, .WordWrap = Prefs().WordWrap};
    const int height =
        DrawRectText(canvas, first->Description, {left, Top, Right - TextGap(), Bottom}, FontRole::Label, format);
    return format.WordWrap ? height : numberHeight;
}

// An entry that would be cut at the foot of the area is left out, with all after it, so that no sliver of it shows.
void TDateRect::PaintEntries(Canvas& canvas, TRect area) const
{
    Canvas measuring;
    for (const TDateItem& item : Items) {
        const bool isListed = item.Kind == TaskKind::Event || item.Kind == TaskKind::Deadline;
        const TVitalTaskInfo* task = isListed ? Container.FindTask(item.Key) : nullptr;
        if (!task)
            continue;
        if (area.Top + PaintEntry(measuring, *task, area) > area.Bottom)
            return;
        area.Top += PaintEntry(canvas, *task, area);
    }
}

int TDateRect::PaintEntry(Canvas& canvas, const TVitalTaskInfo& task, const TRect& area) const
{
    if (task.Kind == TaskKind::Event)
        return PaintEvent(canvas, task, area);
    return DrawRectText(canvas, task.Description, area, FontRole::EntryItalic, {.WordWrap = Prefs().WordWrap});
}

int TDateRect::PaintEvent(Canvas& canvas, const TVitalTaskInfo& event, TRect area) const
{
    const Color ground = Ground(GetColor(ColorRole::Background));
    const Color ink = event.IsKeyEvent() ? ShadeLegibleOn(TaskColor(event), ground) : InkOn(ground);
    const Font& font = Fonts[FontRole::Entry];
    // Draws a text at one end of the area's first line and the assignee at the other, and keeps them apart.
    const auto drawBesideAssignee = [&](const std::string& text, TextFormat format, int leastWidth) {
        const Font& italic = Fonts[FontRole::EntryItalic];
        const int nameWidth = event.Assignee.empty() ? 0 : italic.TextWidth(event.Assignee) + TextGap();
        const int split = std::min(std::max(area.Right - nameWidth, area.Left + leastWidth), area.Right);
        const int height = canvas.DrawText(text, {area.Left, area.Top, split, area.Bottom}, font, ink, format);
        canvas.DrawText(event.Assignee, {split, area.Top, area.Right, area.Bottom}, italic, ink, {Align::Right});
        return height;
    };

    const TextFormat format = {.WordWrap = Prefs().WordWrap};
    if (Look == Style::VerticalWeek)
        return drawBesideAssignee(EventText(event), format, area.Width() / 2);

    const int height = canvas.DrawText(EventText(event), area, font, ink, format);
    if (Look == Style::Month)
        return height;

    area.Top += height;
    const std::string end = event.EndTime.Format(Container.UsesMilitaryTime());
    return height + drawBesideAssignee(end, {}, font.TextWidth(end));
}

std::string TDateRect::EventText(const TVitalTaskInfo& event) const
{
    const std::string start = event.StartTime.Format(Container.UsesMilitaryTime());
    if (start.empty())
        return event.Description;
    if (Look == Style::Month)
        return start + " " + event.Description;

    const std::string end = event.EndTime.Format(Container.UsesMilitaryTime());
    if (end.empty())
        return start + "   " + event.Description;
    return start + " - " + (Look == Style::VerticalWeek ? end + " " : "") + event.Description;
}
