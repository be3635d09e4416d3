/*
 * Holds the current view and an optional popup, and the dates, selection and look that they share.
 * A calendar's settings come in through ApplyViewSettings, which notes the kind of view without
 * making it; SetView then builds the view, sizes it and lays it out. Changes to the range or the
 * preferences are stored first and the views laid out afterwards, since they read this shared
 * state. StoredLook is the copy by which SettingsChanged tells a changed look from an unchanged
 * one.
 */
#include "views/core/CalendarContainer.h"

#include "platform/os/Strings.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TextConversion.h"
#include "views/actions/ActionView.h"
#include "views/calendar/CalendarView.h"
#include "views/core/KindName.h"
#include "views/itinerary/ItineraryView.h"
#include "views/itinerary/PopupView.h"
#include "views/planner/GridView.h"
#include "views/timeline/TimeLineView.h"

#include <QPainter>

namespace {

constexpr int YearsAhead = 10;

// Ten years from today, less a day, unless a later last day than `first` is given. Whatever is beyond the days that a
// date can hold would wrap round to other days.
DayNumber LastAllowedDay(DayNumber first, DayNumber last)
{
    const DayNumber wanted = last > first ? last : TJulianDate().PlusYears(YearsAhead).Julian() - 1;
    // A first day that lies beyond the ten years becomes the last day as well, so the range is
    // never empty and HeldInAllowed has bounds in the right order.
    return std::clamp(wanted, first, TJulianDate::LastDay);
}

// The view of the lowest bit that names one, and the month when none does.
ViewKind KnownKind(ViewKind stored)
{
    // Doubling steps from one bit to the next. Where several are set the lowest wins, and bits
    // outside Monthly to ActionList are ignored.
    for (int bit = static_cast<int>(ViewKind::Monthly); bit <= static_cast<int>(ViewKind::ActionList); bit *= 2) {
        if ((static_cast<int>(stored) & bit) != 0)
            return static_cast<ViewKind>(bit);
    }
    return ViewKind::Monthly;
}

QString DescribeDay(DayNumber day)
{
    if (day == NoDate)
        return {};
    const TJulianDate date(day);
    return FromCalendarText(Printf("D: %s W: %d  %3s", date.DayOfYearText().c_str(), date.WeekOfYear(),
                                   WeekdayName(date.GetWeekday()).c_str()));
}

int InchesToPixels(double inches, int pixelsPerInch)
{
    // Four characters are enough to type 1e99.
    constexpr double farOffThePage = 1000;
    // At 600 pixels per inch, 0.5 gives 300, and 1e99 is held at 1000 inches, or 600000, where the
    // bare product would not fit an int.
    return static_cast<int>(std::clamp(inches, -farOffThePage, farOffThePage) * pixelsPerInch);
}

} // namespace

// LastAllowed is worked out from FirstAllowed, and Fonts_ takes its face name from ViewPrefs. Both
// rely on the order in which the class declares these members, not on the order of this list.
TCalendarContainer::TCalendarContainer(ViewHost& app, DayNumber firstAllowed, DayNumber lastAllowed)
    : App(app)
    , SharedCalendar(app, app.ProgramSettings().FileName)
    , FirstAllowed(std::clamp(firstAllowed, TJulianDate::FirstDay, TJulianDate::LastDay))
    , LastAllowed(LastAllowedDay(FirstAllowed, lastAllowed))
    , BalloonsOn(app.ProgramSettings().BalloonHelp)
    , Fonts_(ViewPrefs.GetFaceName(), ScreenPixelsPerInch)
{
}

TCalendarContainer::~TCalendarContainer()
{
    // As a child widget it would outlive the members that it draws from.
    delete PopupView_;
}

std::unique_ptr<TCView> TCalendarContainer::MakeView(ViewKind kind)
{
    switch (kind) {
    case ViewKind::Monthly:
    case ViewKind::Weekly:
        return std::make_unique<TCalendarView>(*this, kind);
    case ViewKind::Timeline:
    case ViewKind::TimelineByAssignee:
        return std::make_unique<TTimeLineView>(*this, kind, TimelineZoom);
    case ViewKind::Itinerary:
        return std::make_unique<TItineraryView>(*this);
    case ViewKind::Planner:
        return std::make_unique<TGridView>(*this);
    case ViewKind::ActionList:
        return std::make_unique<TActionView>(*this);
    default:
        return nullptr;
    }
}

void TCalendarContainer::SetView(ViewKind kind)
{
    CurrentKind_ = kind;
    // The old view goes before the new one is made, so there are never two, and View() is null
    // while the new one is being constructed.
    View_.reset();
    View_ = MakeView(kind);
    setFocusProxy(View_.get());
    if (!View_) {
        ClosePopupView();
        return;
    }

    View_->setGeometry(rect());
    RefreshViews();
    View_->show();
    View_->setFocus();
}

void TCalendarContainer::RefreshViews()
{
    for (TCView* view : {View_.get(), PopupView_}) {
        if (view)
            view->Relayout();
    }
}

void TCalendarContainer::OpenPopupView(const TRect& day)
{
    if (PopupView_)
        return;
    PopupView_ = new TPopupView(*this, day, ToTRect(rect().translated(mapToGlobal(QPoint()))));
    PopupView_->Relayout();
    PopupView_->show();
    PopupView_->activateWindow();
    PopupView_->setFocus();
}

void TCalendarContainer::ClosePopupView()
{
    // It is closing itself, so it cannot be deleted yet.
    if (TCView* popup = std::exchange(PopupView_, nullptr)) {
        // PopupView_ is already null here, so a call that comes back in while the popup hides
        // finds none and does nothing.
        popup->hide();
        popup->deleteLater();
    }
}

void TCalendarContainer::SetCurrentDate(DayNumber day)
{
    CurrentDate_ = day;
    App.SetStatusText(DescribeDay(day));
    if (PopupView_)
        PopupView_->Relayout();
}

void TCalendarContainer::SelectTask(TaskKey key)
{
    SelectedTask_ = key;
    App.SetStatusText(DescribeTask(key));
}

QString TCalendarContainer::DescribeTask(TaskKey key) const
{
    const TVitalTaskInfo* task = FindTask(key);
    if (!task)
        return {};
    const TFileNode* file = SharedCalendar.FindFile(key.File);
    const QString fileName = file ? FromPath(file->FileName.filename()) : QString();
    // The three parts are filled in at one go, so a % in the file name is left as it stands. A
    // task from a shared file reads like "Event in plan.cal [Shared]".
    return QString("%1 in %2%3").arg(KindName(task->Kind), fileName, file && key.File != OwnFile ? " [Shared]" : "");
}

void TCalendarContainer::ChangeRange(DayNumber start, DayNumber end)
{
    if (!View_ || (start == NoDate && end == NoDate))
        return;
    // The start wins if both are given. The other end is left as it was.
    if (start != NoDate)
        Range.Start = HeldInAllowed(start);
    else
        Range.End = HeldInAllowed(end);
    View_->SetDateRange(Range.Start, Range.End);
    // The status bar names the current day, which is the day chosen, or for a new end the nearest day still shown.
    const DayNumber shown =
        start != NoDate ? Range.Start : std::clamp(CurrentDateOrToday(), Range.Start, std::max(Range.Start, end));
    // With a start of 100, a new end of 110 moves a current day of 120 to 110. An end of 90 gives
    // 100, since the max above keeps the bounds of the clamp in order.
    SetCurrentDate(shown);
    RefreshViews();
}

std::optional<DateRange> TCalendarContainer::GetRange() const
{
    return Range.Start == NoDate ? std::nullopt : std::optional(Range);
}

bool TCalendarContainer::CanSelectRange() const
{
    return CurrentKind_ == ViewKind::Monthly || CurrentKind_ == ViewKind::Timeline
           || CurrentKind_ == ViewKind::TimelineByAssignee || CurrentKind_ == ViewKind::Planner;
}

DayNumber TCalendarContainer::AllowedOrFirst(DayNumber day) const
{
    return day >= FirstAllowed && day <= LastAllowed ? day : FirstAllowed;
}

DayNumber TCalendarContainer::HeldInAllowed(DayNumber day) const
{
    return std::clamp(day, FirstAllowed, LastAllowed);
}

bool TCalendarContainer::PassesFilterTree(const TVitalTaskInfo& task) const
{
    return SharedCalendar.IsAssigneeVisible(task.Assignee, task.Source);
}

void TCalendarContainer::ApplyViewSettings(const ViewPrefsRecord& record)
{
    ViewPrefs.Load(record);
    // Copied after Load and not from the record, so that whatever Load made of the record does not
    // count as a change.
    StoredLook = ViewPrefs;
    Fonts_.Create(ViewPrefs.GetFaceName(), ScreenPixelsPerInch);
    CurrentKind_ = KnownKind(record.ViewKind);
    // In another calendar the same id is another task.
    SelectTask({});
}

void TCalendarContainer::SaveViewSettings(ViewPrefsRecord& record)
{
    ViewPrefs.Save(record);
    record.ViewKind = CurrentKind_;
    // Taken from ViewPrefs, so the kind just written to the record plays no part in what
    // SettingsChanged compares.
    StoredLook = ViewPrefs;
}

void TCalendarContainer::SettingsChanged()
{
    Fonts_.Create(ViewPrefs.GetFaceName(), ScreenPixelsPerInch);
    RefreshViews();
    if (static_cast<const ViewPrefsRecord&>(ViewPrefs) != StoredLook)
        App.MarkCalendarChanged();
}

TRect TCalendarContainer::GetPrintableRect(TSize page, TSize pixelsPerInch) const
{
    const TSysPrefs& settings = App.ProgramSettings();
    const int left = InchesToPixels(settings.GetLeftMargin(), pixelsPerInch.Width);
    const int top = InchesToPixels(settings.GetTopMargin(), pixelsPerInch.Height);
    const int right = page.Width - InchesToPixels(settings.GetRightMargin(), pixelsPerInch.Width);
    const int bottom = page.Height - InchesToPixels(settings.GetBottomMargin(), pixelsPerInch.Height);
    // Margins that cross still give an ordered rectangle: on a page 850 wide, 500 from either side
    // gives a left of 500 and a right of 350, which change places.
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

void TCalendarContainer::paintEvent(QPaintEvent*)
{
    if (!View_)
        QPainter(this).drawTiledPixmap(rect(), LoadPixmap(Picture::Background, devicePixelRatio()));
}

void TCalendarContainer::resizeEvent(QResizeEvent*)
{
    if (View_)
        View_->setGeometry(rect());
}
