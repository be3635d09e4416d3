#include "views/itinerary/PopupView.h"

#include "platform/os/Strings.h"
#include "platform/ui/Placement.h"
#include "views/core/CalendarContainer.h"
#include "views/core/StaticRect.h"
#include "views/itinerary/DayAgenda.h"

namespace {

constexpr TSize LeastOpeningSize = {400, 160};

TRect PlaceOver(TRect zoomed, const TRect& bounds)
{
    zoomed.Right = std::max(zoomed.Right, zoomed.Left + LeastOpeningSize.Width);
    zoomed.Bottom = std::max(zoomed.Bottom, zoomed.Top + LeastOpeningSize.Height);
    return zoomed.Moved(std::min(bounds.Right - zoomed.Right, 0), std::min(bounds.Bottom - zoomed.Bottom, 0));
}

std::string Caption(const TJulianDate& date)
{
    return Printf("Schedule for %s, %s %d", WeekdayName(date.GetWeekday()).c_str(), MonthName(date.GetMonth()).c_str(),
                  date.GetDay());
}

} // namespace

TPopupView::TPopupView(TCalendarContainer& container, const TRect& zoomed, const TRect& bounds)
    : TScrollView(container)
    , ItemMenu(MakeTaskMenu())
{
    // A tool window stays above its parent and keeps the parent's shortcuts. Where a program may not place its windows,
    // as on Wayland, the desktop puts it over the parent and only the size counts.
    setWindowFlags(Qt::Tool);
    // Qt would show the program's name in place of an empty title.
    setWindowTitle(" ");
    setAccessibleName("Zoomed day");
    const QRect place = ToQRect(PlaceOver(zoomed, bounds));
    const QMargins frame = FrameMargins(*this);
    KeepOnScreen(*this, place.topLeft() - QPoint(frame.left(), frame.top()), place.size());
}

void TPopupView::BuildRects(Canvas& canvas, const TFontSet& fonts, TRect area, RectArray& rects)
{
    const DayAgenda agenda = GatherDay(Container, Container.CurrentDateOrToday());
    RectBuilder page(*this, canvas, fonts, area, rects);
    if (page.IsForScreen)
        StartDate = EndDate = agenda.Day;

    page.Free.Right -= ScrollBarWidth;
    page.AddRow<TStaticRect>(Caption(TJulianDate(agenda.Day)), FontRole::Heading);
    BeginRows(page);
    AddAgendaRows(page, agenda, {&ItemBalloon, ItemMenu});
}

bool TPopupView::KeyDown(int key)
{
    return key == Qt::Key_Escape ? close() : TScrollView::KeyDown(key);
}

void TPopupView::closeEvent(QCloseEvent*)
{
    Container.ClosePopupView();
}
