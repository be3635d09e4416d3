/*
 * Draws a task's row of the timeline: a phase as a bar, an action item as two diamonds with a
 * percent box between them, and other tasks as a mark at each occurrence. Paint lays down the
 * ground and the column lines, looks the task up and passes it to one of three methods. These turn
 * days into positions with DateToX or Span, keep their marks inside the row with MarkX, and put
 * the description where the room is greatest.
 */
#include "views/timeline/ItemRect.h"

#include "views/actions/PercentBar.h"

namespace {

constexpr int Margin = TFontSet::BoxPadding;
constexpr int ConnectorPenWidth = 3;

// A task that ends before it starts is shown on its first day.
DayNumber LastDayOf(const TVitalTaskInfo& task)
{
    return std::max(task.StartDate, task.EndDate);
}

} // namespace

TItemRect::TItemRect(const RectBuilder& page, const TRect& area, RectActions actions,
                     std::shared_ptr<const TimeColumns> columns, TaskKey key)
    : TaskRect(page, area, actions, key)
    , Columns(std::move(columns))
{
    // The row is one label line high, whatever the height of `area`. MarkRadius depends on this
    // height too.
    Bottom = Top + Fonts.BoxHeight(FontRole::Label);
}

bool TItemRect::HasMarks(const TVitalTaskInfo& task, const TimeColumns& columns)
{
    // An overlap is enough: with columns for days 100 to 130, a phase from 90 to 100 has a row,
    // and one that starts on 131 has none.
    if (task.Kind == TaskKind::Phase || task.Kind == TaskKind::ActionItem)
        return task.StartDate <= columns.LastDay() && LastDayOf(task) >= columns.FirstDay();
    const bool isMarked = task.Kind == TaskKind::Deadline || (task.Kind == TaskKind::Event && task.IsKeyEvent());
    return isMarked && task.OccursBetween(columns.FirstDay(), columns.LastDay());
}

void TItemRect::Paint(Canvas& canvas) const
{
    canvas.FillRect(*this, OwnGround());
    const int lastLine = std::min(Left + Columns->Width(), Right - 1);
    // The column width must be above zero, or this loop would not end.
    for (int x = Left + Columns->ColumnWidth(); x <= lastLine; x += Columns->ColumnWidth())
        canvas.DrawLine({x, Top}, {x, Bottom}, GetPen(ColorRole::Lines));

    const TVitalTaskInfo* task = FindTask();
    // A row whose task is not found keeps its ground and its lines.
    if (!task)
        return;
    if (task->Kind == TaskKind::Phase)
        DrawPhase(canvas, *task);
    else if (task->Kind == TaskKind::ActionItem)
        DrawActionItem(canvas, *task);
    else
        DrawOccurrences(canvas, *task);
}

void TItemRect::DrawPhase(Canvas& canvas, const TVitalTaskInfo& phase) const
{
    // A few days are less than a pixel of a month or a quarter.
    TRect bar = Span(phase);
    bar.Right = std::max(bar.Right, bar.Left + 1);
    canvas.DrawRectangle(bar, GetPen(ColorRole::Border), TaskColor(phase));

    const int roomLeft = bar.Left - Left;
    const int roomRight = RightLimit() - bar.Right;
    // The text goes inside a bar that is at least as wide as the larger gap beside it. In a row
    // from 0 to 300, a bar from 100 to 220 leaves gaps of 100 and 80 and holds its text; one from
    // 100 to 150 has it on the right, where 150 are free.
    if (bar.Width() >= std::max(roomLeft, roomRight))
        canvas.DrawText(phase.Description, bar.Inset(0, Margin), Fonts[FontRole::Label], InkOn(TaskColor(phase)),
                        {Align::Center});
    else
        DrawDescription(canvas, phase.Description, bar, roomLeft >= roomRight ? LabelSide::Left : LabelSide::Right);
}

void TItemRect::DrawActionItem(Canvas& canvas, const TVitalTaskInfo& action) const
{
    const TRect span = Span(action);
    // The right diamond is centred on the end of the last day, not on its start.
    const TRect between = {MarkX(span.Left), Top, MarkX(span.Right), Bottom};
    DrawDiamond(canvas, between.Left, GetColor(ColorRole::Fill));
    DrawDiamond(canvas, between.Right, GetColor(ColorRole::Fill));
    DrawPercentBox(canvas, between, ElapsedPercent(action, Today()));

    const bool isLeft = span.Left - Left >= RightLimit() - span.Right;
    // Widened by the radius, so that the text begins beyond the outer tips of the diamonds.
    DrawDescription(canvas, action.Description, between.Inset(-MarkRadius(), 0),
                    isLeft ? LabelSide::Left : LabelSide::Right);
}

void TItemRect::DrawOccurrences(Canvas& canvas, const TVitalTaskInfo& task) const
{
    std::vector<int> places;
    // Asking again from `day + 1` is what moves the search past the occurrence just found.
    for (DayNumber day = task.NextOccurrence(Columns->FirstDay()); day != NoDate && day <= Columns->LastDay();
         day = task.NextOccurrence(day + 1)) {
        // In narrow columns several days share a place. With 30 days in a column 15 wide, the days
        // 10 and 11 after its first both lie 5 from its left edge and get one mark. Places never
        // decrease, so comparing with the last one is enough.
        if (const int x = MarkX(DateToX(day)); places.empty() || x != places.back())
            places.push_back(x);
    }
    for (const int x : places) {
        if (task.Kind == TaskKind::Event)
            DrawDiamond(canvas, x, TaskColor(task));
        else
            DrawConnector(canvas, x);
    }

    // Without an occurrence the marks are an empty strip at the left edge, which sends the
    // description to the right.
    const TRect marks = places.empty() ? TRect{Left, Top, Left, Bottom}
                                       : TRect{places.front(), Top, places.back(), Bottom}.Inset(-MarkRadius(), 0);
    const bool isRight = RightLimit() - marks.Right >= marks.Left - Left;
    DrawDescription(canvas, task.Description, marks, isRight ? LabelSide::Right : LabelSide::Left);
}

void TItemRect::DrawDiamond(Canvas& canvas, int x, Color fill) const
{
    const int middle = Top + Height() / 2;
    canvas.DrawPolygon({{x, Top}, {x + MarkRadius(), middle}, {x, Bottom - 1}, {x - MarkRadius(), middle}},
                       GetPen(ColorRole::Border), fill);
}

// An arrow that comes in from the right and points down.
void TItemRect::DrawConnector(Canvas& canvas, int x) const
{
    const int middle = Top + Height() / 2;
    canvas.DrawPolygon({{x + MarkRadius(), middle}, {x, Bottom - 1}, {x - MarkRadius(), middle}},
                       GetPen(ColorRole::Border), GetColor(ColorRole::Fill));
    const int top = Top + Fonts.Scaled(Margin);
    canvas.DrawPolyline({{x + MarkRadius(), top}, {x, top}, {x, middle - 1}},
                        {GetColor(ColorRole::Border), Fonts.Scaled(ConnectorPenWidth)});
}

void TItemRect::DrawPercentBox(Canvas& canvas, const TRect& between, int percent) const
{
    // Leaves the box the height of the entry font, centred in the row: a row of 20 and a font of
    // 12 take 4 off the top and the bottom.
    const TRect box = between.Inset(MarkRadius(), (Height() - FontHeight(FontRole::Entry)) / 2).Moved(1, 0);
    DrawPercentBar(canvas, box, percent, Prefs(), Fonts);
}

void TItemRect::DrawDescription(Canvas& canvas, std::string_view text, const TRect& marks, LabelSide side) const
{
    DrawLabel(canvas, text, marks.Inset(0, Margin), side, FontRole::Label, OwnGround());
}

int TItemRect::DateToX(DayNumber day) const
{
    // The day after the last one is still the right edge of the last column, where a span ending
    // on the last day stops. Later days go to RightLimit, so that a bar visibly runs on: with five
    // columns of 20 from 0, the first gives 100 and the others 120, if the row is that wide.
    return day > Columns->LastDay() + 1 ? RightLimit() : Left + Columns->DateToX(day);
}

TRect TItemRect::Span(const TVitalTaskInfo& task) const
{
    // The end is the start of the following day; otherwise a task of one day would have no width.
    return {DateToX(task.StartDate), Top, DateToX(LastDayOf(task) + 1), Bottom};
}

int TItemRect::RightLimit() const
{
    return std::min(Left + Columns->Width() + Columns->ColumnWidth(), Right);
}

int TItemRect::MarkX(int x) const
{
    // With a radius of 5 in a row from 0 to 200, 2 becomes 5 and 198 becomes 194. In a row too
    // narrow for a mark the right bound wins, a case that std::clamp does not allow.
    return std::min(std::max(x, Left + MarkRadius()), Right - 1 - MarkRadius());
}
