/*
 * Draws the cell of one day from the top down: frame, day number, first anniversary, then events
 * and deadlines as far as the phase bars. Paint must keep this order, because the width of the day
 * box tells where the anniversary starts, and the height that comes back from the anniversary
 * tells where the entries start. Each entry returns the height it took, which moves the top of the
 * room left for the next. The cell holds task keys, and each paint looks the tasks up in the
 * container.
 */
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
    // PaintAnniversary looks at the first item alone, so an anniversary shows only if this order
    // puts it in front.
    SortList(Items);
}

void TDateRect::Paint(Canvas& canvas) const
{
    canvas.DrawRectangle(*this, GetPen(ColorRole::Border), OwnGround());
    const int boxWidth = PaintDayBox(canvas);
    const int headingHeight = PaintAnniversary(canvas, Left + boxWidth + TextGap());
    PaintEntries(canvas, {Left + TextGap(), Top + headingHeight + TextGap(), Right - TextGap(), EntriesBottom()});
}

int TDateRect::PaintDayBox(Canvas& canvas) const
{
    const std::string number = std::to_string(TJulianDate(Day).GetDay());
    TRect box = {Left, Top, Left + Fonts[FontRole::Heading].TextWidth(number), Bottom};

    // In the weekly view with two days to a row, the number lies in the weekday's box.
    Color ground = OwnGround();
    if (Look == Style::VerticalWeek) {
        // The name is padded to ten characters, so "Monday" gets four spaces after it and the
        // label has twelve characters in all.
        const std::string label = Printf("  %-10s", WeekdayName(WeekdayOf(Day)).c_str());
        box.Right += Fonts[FontRole::Label].TextWidth(label);
        box.Bottom = Top + FontHeight(FontRole::Heading);
        ground = GetColor(ColorRole::Fill);
        canvas.DrawRectangle(box, GetPen(ColorRole::Border), ground);
        DrawRectText(canvas, label, box, FontRole::Label, ground, {Align::Right, VerticalAlign::Bottom});
    } else {
        // Makes up for the inset below: a number 14 wide with a gap of 3 gets a box of 20, and the
        // inset leaves 14.
        box.Right += 2 * TextGap();
    }
    DrawRectText(canvas, number, box.Inset(TextGap(), 0).Intersection(*this), FontRole::Heading, ground);
    return box.Width();
}

int TDateRect::PaintAnniversary(Canvas& canvas, int left) const
{
    const int numberHeight = FontHeight(FontRole::Heading);
    const TVitalTaskInfo* first = Items.empty() ? nullptr : Container.FindTask(Items.front().Key);
    if (!first || first->Kind != TaskKind::Anniversary)
        return numberHeight;

    const TextFormat format = {.Horizontal = Align::Right, .WordWrap = Prefs().WordWrap, .WholeLines = true};
    const TRect area = {left, Top, Right - TextGap(), EntriesBottom()};
    const int height = DrawRectText(canvas, first->Description, area, FontRole::Label, OwnGround(), format);
    // Wrapped text can run to several lines, so the entries start below its real height.
    return format.WordWrap ? height : numberHeight;
}

// An entry that reaches the foot of the area shows the lines of it that fit whole, and those after it none.
void TDateRect::PaintEntries(Canvas& canvas, TRect area) const
{
    for (const TDateItem& item : Items) {
        if (area.Top >= area.Bottom)
            return;
        // Other kinds take no room here, nor does a task that the container does not find.
        const bool isListed = item.Kind == TaskKind::Event || item.Kind == TaskKind::Deadline;
        if (const TVitalTaskInfo* task = isListed ? Container.FindTask(item.Key) : nullptr)
            area.Top += PaintEntry(canvas, *task, area);
    }
}

int TDateRect::PaintEntry(Canvas& canvas, const TVitalTaskInfo& task, const TRect& area) const
{
    if (task.Kind == TaskKind::Event)
        return PaintEvent(canvas, task, area);
    return DrawRectText(canvas, task.Description, area, FontRole::EntryItalic, OwnGround(), EntryFormat());
}

TextFormat TDateRect::EntryFormat() const
{
    return {.WordWrap = Prefs().WordWrap, .WholeLines = true};
}

int TDateRect::EntriesBottom() const
{
    // Bars that begin below the cell do not stretch it: with Bottom 100, a gap of 3 and BarsTop 80
    // the entries end at 77, with BarsTop 120 at 97.
    return std::min(Bottom, BarsTop) - TextGap();
}

int TDateRect::PaintEvent(Canvas& canvas, const TVitalTaskInfo& event, TRect area) const
{
    const Color ground = OwnGround();
    const Color ink = event.IsKeyEvent() ? ShadeLegibleOn(TaskColor(event), ground) : InkOn(ground);
    const Font& font = Fonts[FontRole::Entry];
    // Draws a text at one end of the area's first line and the assignee at the other, and keeps them apart.
    const auto drawBesideAssignee = [&](const std::string& text, TextFormat format, int leastWidth) {
        const Font& italic = Fonts[FontRole::EntryItalic];
        const int nameWidth = event.Assignee.empty() ? 0 : italic.TextWidth(event.Assignee) + TextGap();
        // A long name gives way to the text's least width. In an area from 0 to 100 with a least
        // width of 50, a name of 30 splits at 70 and a name of 80 at 50. The outer min keeps the
        // split inside an area narrower than the least width.
        const int split = std::min(std::max(area.Right - nameWidth, area.Left + leastWidth), area.Right);
        const int height = canvas.DrawText(text, {area.Left, area.Top, split, area.Bottom}, font, ink, format);
        canvas.DrawText(event.Assignee, {split, area.Top, area.Right, area.Bottom}, italic, ink,
                        {.Horizontal = Align::Right, .WholeLines = true});
        return height;
    };

    const TextFormat format = EntryFormat();
    if (Look == Style::VerticalWeek)
        return drawBesideAssignee(EventText(event), format, area.Width() / 2);

    const int height = canvas.DrawText(EventText(event), area, font, ink, format);
    if (Look == Style::Month)
        return height;

    // The lambda refers to this local copy of the area, so its next call draws below the text.
    area.Top += height;
    const std::string end = event.EndTime.Format(Container.UsesMilitaryTime());
    return height + drawBesideAssignee(end, {.WholeLines = true}, font.TextWidth(end));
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
    // The horizontal week leaves the end out, since PaintEvent draws it on a line of its own:
    // "9:00 - Lunch" there, "9:00 - 10:00 Lunch" in the vertical week.
    return start + " - " + (Look == Style::VerticalWeek ? end + " " : "") + event.Description;
}
