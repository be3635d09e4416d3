/*
 * Ties the rows of a view to a scroll bar whose value is an index into Rects. On a screen layout
 * BeginRows notes the band that the rows may fill, and LaidOut then turns the run of scroll rows
 * into the bar's range. Wheel, keys and ScrollIntoView act on the bar alone; its valueChanged
 * signal reaches EvVScroll, which shifts the rects themselves.
 */
#include "views/core/ScrollView.h"

#include "views/core/RectBuilder.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

QScrollBar::SliderAction ScrollStepFor(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
        return QScrollBar::SliderPageStepSub;
    case Qt::Key_PageDown:
        return QScrollBar::SliderPageStepAdd;
    case Qt::Key_Home:
        return QScrollBar::SliderToMinimum;
    case Qt::Key_End:
        return QScrollBar::SliderToMaximum;
    default:
        return QScrollBar::SliderNoAction;
    }
}

// A column header or an assignee's name among the rows.
bool IsHeadingRow(const TCalRectBase& row)
{
    return row.Kind() == RectKind::TaskRow && row.TaskId() == NoRecord;
}

} // namespace

TScrollView::TScrollView(TCalendarContainer& container)
    : TCView(container)
    , Bar(new QScrollBar(Qt::Vertical, this))
{
    Bar->setRange(0, 0);
    Bar->setAutoFillBackground(true);
    // The view passes its wheel events to the bar, so one that the bar ignores must not travel up
    // to the view and be passed on again.
    Bar->setAttribute(Qt::WA_NoMousePropagation);
    connect(Bar, &QScrollBar::valueChanged, this, &TScrollView::EvVScroll);
    // Qt emits this after moving the slider position but before the value follows, so the position
    // set here replaces its own page step.
    connect(Bar, &QScrollBar::actionTriggered, this, [this](int action) {
        if (action == QScrollBar::SliderPageStepAdd || action == QScrollBar::SliderPageStepSub)
            Bar->setSliderPosition(PageStep(Bar->value(), action == QScrollBar::SliderPageStepAdd ? 1 : -1));
    });
}

TRect TScrollView::ClientRect() const
{
    return {0, 0, std::max(width() - ScrollBarWidth, 0), height()};
}

void TScrollView::BeginRows(const RectBuilder& page)
{
    if (page.IsForScreen) {
        ScrollArea.Top = page.Free.Top;
        ScrollArea.Bottom = std::max(page.Free.Bottom, page.Free.Top);
    }
}

void TScrollView::LaidOut()
{
    UpdateScrollRange();
}

bool TScrollView::KeyDown(int key)
{
    const QScrollBar::SliderAction step = ScrollStepFor(key);
    if (step == QScrollBar::SliderNoAction)
        return TCView::KeyDown(key);
    Bar->triggerAction(step);
    return true;
}

void TScrollView::UpdateScrollRange()
{
    // Only the first unbroken run counts: with three fixed rects and then ten rows, the range is 3
    // to 12.
    const auto first = std::ranges::find_if(Rects, &TCalRectBase::IsScrollRow);
    const auto end = std::ranges::find_if_not(first, Rects.end(), &TCalRectBase::IsScrollRow);

    // Range and value may both change here, so EvVScroll is held back and called once at the end.
    // That call is needed even if the value stays the same, since the rects of a new layout have
    // yet to be shifted.
    const QSignalBlocker blocker(Bar);
    if (first == end) {
        Bar->setRange(0, 0);
        return;
    }
    Bar->setRange(static_cast<int>(first - Rects.begin()), static_cast<int>(end - Rects.begin()) - 1);
    if (std::exchange(ScrolledFrom, StartDate) != StartDate)
        Bar->setValue(Bar->minimum());
    // This only sizes the thumb.
    Bar->setPageStep(std::max(ScrollArea.Height() / std::max((*first)->Height(), 1), 1));
    EvVScroll(Bar->value());
}

// The fewest rows are scrolled that show the whole row, or its top where it is higher than the room. Going up, the
// headings just above it come too.
void TScrollView::ScrollIntoView(const TCalRectBase& rect)
{
    const auto found = std::ranges::find_if(Rects, [&](const auto& each) { return each.get() == &rect; });
    const int row = static_cast<int>(found - Rects.begin());
    if (!rect.IsScrollRow() || row < Bar->minimum() || row > Bar->maximum())
        return;
    int position = Bar->value();
    if (rect.Top < ScrollArea.Top) {
        position = row;
        while (position > Bar->minimum() && IsHeadingRow(Rects[position - 1]))
            --position;
    }
    // All rows shift alike, so this is where the bottom would lie with `position` on top. For an
    // area from 40 to 140, rows 30 high from 40 on and a bottom at 200, it goes 200, 170, 140 and
    // stops two rows on.
    while (position < row && rect.Bottom + ScrollArea.Top - Rects[position].Top > ScrollArea.Bottom)
        ++position;
    Bar->setValue(position);
}

void TScrollView::EvVScroll(int position)
{
    // Measured from where the row lies now, so a repeated call shifts nothing.
    const int shift = ScrollArea.Top - Rects[position].Top;
    for (const auto& rect : Rects) {
        if (rect->IsScrollRow())
            rect->Offset(0, shift);
    }
    EraseTip();
}

int TScrollView::PageStep(int position, int direction) const
{
    const int limit = direction > 0 ? Bar->maximum() : Bar->minimum();
    if (position == limit)
        return position;

    const TRect client = ClientRect().WithHeight(ScrollArea.Bottom);
    TRect probe = Rects[position];
    if (direction > 0)
        probe.Bottom = client.Bottom;
    while (position != limit && probe.Overlaps(client)) {
        position += direction;
        probe.Offset(0, ScrollArea.Top - Rects[position].Top);
    }
    return position;
}

void TScrollView::resizeEvent(QResizeEvent* event)
{
    Bar->setGeometry(ClientRect().Right, 0, ScrollBarWidth, height());
    TCView::resizeEvent(event);
}

void TScrollView::wheelEvent(QWheelEvent* event)
{
    QCoreApplication::sendEvent(Bar, event);
    event->accept();
}
