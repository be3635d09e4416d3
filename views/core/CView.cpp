#include "views/core/CView.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/PainterCanvas.h"
#include "views/core/CalendarContainer.h"
#include "views/core/DeleteQuestion.h"

#include <QApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>

namespace {

bool StandsForTask(RectKind kind)
{
    return kind == RectKind::TaskRow || kind == RectKind::ItineraryPhase;
}

bool StandsForDay(RectKind kind)
{
    return kind == RectKind::Date || kind == RectKind::GridRow;
}

bool CanBeSelected(RectKind kind)
{
    return StandsForTask(kind) || StandsForDay(kind) || kind == RectKind::TimeRuler;
}

// The keys reach only what stands for a task or a day, and so is drawn selected: not an assignee's header row, nor a
// ruler on which no range has been dragged.
bool KeysCanReach(const TCalRectBase& rect)
{
    switch (rect.Kind()) {
    case RectKind::TaskRow:
        return rect.TaskId() != NoRecord;
    case RectKind::Date:
        return rect.Date() != NoDate;
    default:
        return false;
    }
}

bool IsMenuKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Menu || (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier);
}

// A point just beyond the edge of `rect` that an arrow key points at.
std::optional<TPoint> ProbeFor(int key, const TRect& rect)
{
    switch (key) {
    case Qt::Key_Left:
        return TPoint{rect.Left - 2, rect.Top + 1};
    case Qt::Key_Up:
        return TPoint{rect.Left + 1, rect.Top - 2};
    case Qt::Key_Right:
        return TPoint{rect.Right + 2, rect.Top + 1};
    case Qt::Key_Down:
        return TPoint{rect.Left + 1, rect.Bottom + 2};
    default:
        return std::nullopt;
    }
}

void RefuseSharedTask(QWidget* owner, const char* attempt, const char* refused)
{
    const QString text = "The task you have attempted to %1 is from a Shared calendar file and cannot be %2 unless you "
                         "first Open the file for editing.";
    ShowMessage(owner, {"Warning", text.arg(attempt, refused)});
}

} // namespace

TCView::TCView(TCalendarContainer& container)
    : QWidget(&container)
    , Container(container)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCView::SetDateRange(DayNumber start, DayNumber end)
{
    start = Container.HeldInAllowed(start);
    SetShownRange(start, end < start ? TJulianDate(start).LastOfMonth() : end);
}

void TCView::SetShownRange(DayNumber start, DayNumber end)
{
    StartDate = Container.HeldInAllowed(start);
    EndDate = std::max(Container.HeldInAllowed(end), StartDate);
    Container.SetRange(StartDate, EndDate);
}

TRect TCView::ClientRect() const
{
    return ToTRect(rect());
}

void TCView::Relayout()
{
    const std::optional<Selection> kept = Selected ? std::optional(Selection::Of(*Selected)) : std::nullopt;
    Selected = nullptr;
    ShownBalloon = nullptr;
    Rects.Clear();
    ScrollArea = LaidOutFor = ClientRect();

    Canvas measuring;
    BuildRects(measuring, Container.Fonts(), ClientRect(), Rects);
    LaidOut();
    if (kept)
        Reselect(*kept);
    update();
}

TCView::Selection TCView::Selection::Of(const TCalRectBase& rect)
{
    return {rect.Kind(), {rect.FileIndex(), rect.TaskId()}, rect.Date()};
}

// A task or a day that is laid out again stays selected, so that the keys and the right button still act on it after a
// save. A range dragged on a strip is not laid out again, and goes.
void TCView::Reselect(const Selection& kept)
{
    const bool isTask = StandsForTask(kept.Kind) && kept.Task.Id != NoRecord;
    if (!isTask && (kept.Kind != RectKind::Date || kept.Date == NoDate))
        return;
    for (const auto& rect : Rects) {
        if (Selection::Of(*rect) == kept) {
            Selected = rect.get();
            Selected->IsSelected = true;
            return;
        }
    }
}

void TCView::Paint(Canvas& canvas) const
{
    canvas.FillRect(ToTRect(rect()), Container.Prefs().GetColor(ColorRole::Background));
    for (const auto& rect : Rects) {
        if (canvas.IsVisible(*rect) && IsInSight(*rect))
            rect->Paint(canvas);
    }
    if (!Selected && hasFocus())
        DrawFocusFrame(canvas);
    if (ShownBalloon && Selected)
        ShownBalloon->DrawItemTip(canvas, ClientRect(), *Selected, Container.Fonts()[FontRole::Balloon]);
}

// Before anything is selected, the keys still have a place to start from: the rect that Space would select.
void TCView::DrawFocusFrame(Canvas& canvas) const
{
    const TCalRectBase* first = FirstInSight();
    const TRect frame = first ? first->Inset(2, 2) : ClientRect().Inset(1, 1);
    const std::vector<TPoint> corners = {
        {frame.Left, frame.Top},        {frame.Right - 1, frame.Top}, {frame.Right - 1, frame.Bottom - 1},
        {frame.Left, frame.Bottom - 1}, {frame.Left, frame.Top},      {frame.Left, frame.Top + 1}};
    canvas.DrawPolyline(corners, {Container.Prefs().GetColor(ColorRole::Text), 1, true});
}

bool TCView::IsInSight(const TCalRectBase& rect) const
{
    return !rect.IsScrollRow() || rect.Overlaps(ScrollArea);
}

TCalRectBase* TCView::HitTest(TPoint point, const std::function<bool(RectKind)>& wanted) const
{
    for (const auto& rect : Rects) {
        if (rect->Contains(point) && wanted(rect->Kind()) && (!rect->IsScrollRow() || ScrollArea.Contains(point)))
            return rect.get();
    }
    return nullptr;
}

void TCView::SelectAt(TPoint point)
{
    if (TCalRectBase* rect = HitTest(point, [](RectKind kind) { return kind != RectKind::Plain; }))
        Select(*rect);
}

void TCView::Select(TCalRectBase& rect)
{
    MarkSelected(rect);
    if (StandsForTask(rect.Kind()))
        Container.SelectTask({rect.FileIndex(), rect.TaskId()});
    else if (StandsForDay(rect.Kind()))
        Container.SetCurrentDate(rect.Date());
}

void TCView::MarkSelected(TCalRectBase& rect)
{
    setFocus();
    if (CanBeSelected(rect.Kind())) {
        if (Selected)
            Selected->IsSelected = false;
        Selected = &rect;
    }
    rect.IsSelected = true;
    ShowItemBalloon(rect);
}

void TCView::ShowItemBalloon(const TCalRectBase& rect)
{
    ShownBalloon = Container.BalloonsOn ? rect.Balloon : nullptr;
    update();
}

void TCView::EraseTip()
{
    ShownBalloon = nullptr;
    update();
}

bool TCView::KeyDown(int key)
{
    if (key == Qt::Key_Space) {
        if (!Selected || !IsInSight(*Selected))
            SelectFirstInSight();
        return true;
    }
    if (!Selected)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        OpenSelectionMenu();
        return true;
    }
    if (!ProbeFor(key, *Selected))
        return false;
    ScrollIntoView(*Selected);
    if (TCalRectBase* next = NextByKey(key)) {
        ScrollIntoView(*next);
        Select(*next);
    }
    return true;
}

// The probe steps over a row that the keys cannot reach to the rect beyond it. Rows are reached wherever they have
// scrolled; anything else only inside the window, so the keys neither wrap nor leave the view.
TCalRectBase* TCView::NextByKey(int key) const
{
    const TRect client = ClientRect();
    const TCalRectBase* from = Selected;
    while (const std::optional<TPoint> probe = ProbeFor(key, *from)) {
        const auto isHit = [&](const auto& rect) {
            const bool isInWindow =
                rect->IsScrollRow() ? probe->X >= client.Left && probe->X < client.Right : client.Contains(*probe);
            return rect->Kind() != RectKind::Plain && rect->Contains(*probe) && isInWindow;
        };
        const auto hit = std::ranges::find_if(Rects, isHit);
        if (hit == Rects.end())
            return nullptr;
        if (KeysCanReach(**hit))
            return hit->get();
        if (!(*hit)->IsScrollRow())
            return nullptr;
        from = hit->get();
    }
    return nullptr;
}

void TCView::SelectFirstInSight()
{
    if (TCalRectBase* first = FirstInSight())
        Select(*first);
}

// In a calendar that shows the current date, that day counts as the first.
TCalRectBase* TCView::FirstInSight() const
{
    const DayNumber current = Container.CurrentDateOrToday();
    TCalRectBase* first = nullptr;
    for (const auto& rect : Rects) {
        const bool isOffered = KeysCanReach(*rect) && rect->PopupMenu && IsInSight(*rect);
        if (isOffered && (!first || rect->Date() == current))
            first = rect.get();
    }
    return first;
}

// Beside the selection, as Enter and the menu key open it.
void TCView::OpenSelectionMenu()
{
    if (!Selected)
        return;
    ScrollIntoView(*Selected);
    const TRect client = ClientRect();
    ShowPopupMenu({std::clamp(Selected->Right, client.Left, client.Right - 1),
                   std::clamp(Selected->Bottom, client.Top, client.Bottom - 1)});
}

// As the left button would select, unless the point lies on what is selected already, where the right button keeps a
// dragged range, or on something that cannot be selected, such as a title or empty space.
void TCView::SelectForMenu(TPoint point)
{
    const TCalRectBase* under = HitTest(point, [](RectKind kind) { return kind != RectKind::Plain; });
    if (!under || !CanBeSelected(under->Kind()) || (under == Selected && Selected->HoldsSelectionAt(point)))
        return;
    SelectAt(point);
    EndSelect();
}

// What the menu acts on is brought back into sight first where the right button kept a selection that has scrolled
// away. A row that shows in part stays where the pointer found it.
void TCView::ShowPopupMenu(TPoint point)
{
    if (!Selected || !Selected->PopupMenu)
        return;
    if (!IsInSight(*Selected))
        ScrollIntoView(*Selected);
    // The view and the zoomed day each have a selection, but the container knows only the later one.
    if (StandsForTask(Selected->Kind()))
        Container.SelectTask({Selected->FileIndex(), Selected->TaskId()});
    Selected->PopupMenu->popup(mapToGlobal(ToQPoint(point)));
}

void TCView::ZoomSelected()
{
    if (!Selected || !StandsForDay(Selected->Kind()))
        return;
    const QRect day = ToQRect(*Selected).translated(mapToGlobal(QPoint()));
    Container.SelectTask({});
    Container.OpenPopupView(ToTRect(day));
}

void TCView::EditSelectedTask()
{
    const TaskKey key = Container.SelectedTask();
    if (key.Id == NoRecord)
        return;
    if (key.File != OwnFile)
        RefuseSharedTask(this, "edit", "accessed");
    else if (const TVitalTaskInfo* task = Container.FindTask(key))
        Container.App.EditStoredTask(task->Kind, key.Id);
}

void TCView::EditSelectedRow()
{
    if (!Selected || !StandsForTask(Selected->Kind()))
        return;
    Container.SelectTask({Selected->FileIndex(), Selected->TaskId()});
    EditSelectedTask();
}

void TCView::DeleteSelectedTask()
{
    const TaskKey key = Container.SelectedTask();
    if (key.Id == NoRecord)
        return;
    if (key.File != OwnFile) {
        RefuseSharedTask(this, "delete", "deleted");
        return;
    }
    // The text says "event" for every kind.
    MessageBox question = {"Delete", "Delete selected event from calendar?", BoxIcon::Question,
                           BoxButtons::YesNoCancel};
    if (const TVitalTaskInfo* task = Container.FindTask(key))
        question = DeleteQuestion(*task, question);
    if (ShowMessage(this, question) == Answer::Yes)
        Container.App.Post({.Id = WM_TASK_DELETED, .Task = key.Id});
}

void TCView::AddTaskOnCurrentDate(TaskKind kind)
{
    Container.App.EditTask({.Kind = kind, .StartDate = Container.CurrentDate()});
}

void TCView::AddActionItem(DayNumber start, DayNumber goal)
{
    Container.App.EditActionItem({.Kind = TaskKind::ActionItem, .StartDate = start, .EndDate = goal});
}

QMenu* TCView::MakeMenu(const std::vector<MenuItem>& items)
{
    auto* menu = new QMenu(this);
    for (const MenuItem& item : items) {
        QAction* action = item.Text.isEmpty() ? menu->addSeparator() : menu->addAction(item.Text, this, item.Run);
        if (item.IsEnabled)
            connect(menu, &QMenu::aboutToShow, action, [action, item] { action->setEnabled(item.IsEnabled()); });
    }
    return menu;
}

QMenu* TCView::MakeTaskMenu(const std::vector<MenuItem>& more)
{
    std::vector<MenuItem> items = {
        {"&Edit...", [this] { EditSelectedTask(); }},
        {"&Delete", [this] { DeleteSelectedTask(); }},
    };
    items.insert(items.end(), more.begin(), more.end());
    return MakeMenu(items);
}

void TCView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    PainterCanvas canvas(painter, ToTRect(event->rect()));
    Paint(canvas);
}

void TCView::resizeEvent(QResizeEvent*)
{
    if (ClientRect() != LaidOutFor)
        Relayout();
}

void TCView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SelectAt(ToTPoint(event->pos()));
    else if (event->button() == Qt::RightButton) {
        SelectForMenu(ToTPoint(event->pos()));
        ShowPopupMenu(ToTPoint(event->pos()));
    }
}

void TCView::mouseMoveEvent(QMouseEvent* event)
{
    DragSelect(ToTPoint(event->pos()));
}

void TCView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndSelect();
}

// The press before it selected what lies under the pointer, unless nothing there can be selected. Then the old
// selection, made elsewhere, must not open.
void TCView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const TCalRectBase* under =
            HitTest(ToTPoint(event->pos()), [](RectKind kind) { return kind != RectKind::Plain; });
        if (under && under == Selected)
            ZoomSelected();
    } else
        mousePressEvent(event);
}

void TCView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void TCView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TCView::keyPressEvent(QKeyEvent* event)
{
    if (IsMenuKey(*event))
        OpenSelectionMenu();
    else
        event->setAccepted(KeyDown(event->key()));
}

// The right button has opened its menu on the press. A desktop may also turn the menu key into this event; the key
// itself has then opened the menu already.
void TCView::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() != QContextMenuEvent::Mouse && !QApplication::activePopupWidget())
        OpenSelectionMenu();
}
