#pragma once

#include "platform/ui/Geometry.h"
#include "views/core/ViewHost.h"
#include "views/settings/FontSet.h"
#include "views/settings/ViewPrefs.h"
#include "views/sharing/SharedCalendar.h"
#include "views/timeline/ZoomLevel.h"

#include <QWidget>

class TCView;
class TPrintout;

struct DateRange {
    DayNumber Start = NoDate;
    DayNumber End = NoDate;

    bool operator==(const DateRange&) const = default;
};

// The client window of the main frame. It holds the current view and everything that the views share: the look of the
// calendar, the filter tree, the current date and the selected task.
class TCalendarContainer : public QWidget {
public:
    // By default the views may go back as far as dates do, and ten years ahead. Either way they stay within the days
    // that a date can hold.
    explicit TCalendarContainer(ViewHost& app, DayNumber firstAllowed = NoDate, DayNumber lastAllowed = NoDate);
    ~TCalendarContainer() override;

    void SetView(ViewKind kind);
    ViewKind CurrentKind() const { return CurrentKind_; }
    // Null while no calendar is open.
    TCView* View() const { return View_.get(); }
    void RefreshViews();

    // The zoomed day, over a rectangle in screen coordinates.
    void OpenPopupView(const TRect& day);
    void ClosePopupView();
    TCView* PopupView() const { return PopupView_; }

    // Both describe their argument in the status bar.
    void SetCurrentDate(DayNumber day);
    void SelectTask(TaskKey key);
    DayNumber CurrentDate() const { return CurrentDate_; }
    DayNumber CurrentDateOrToday() const { return CurrentDate_ != NoDate ? CurrentDate_ : Today(); }
    TaskKey SelectedTask() const { return SelectedTask_; }

    // Sets one end of the shown range and applies it to the view. The other is NoDate.
    void ChangeRange(DayNumber start, DayNumber end);
    // How a view tells the range that it chose.
    void SetRange(DayNumber start, DayNumber end) { Range = {start, end}; }
    std::optional<DateRange> GetRange() const;
    // Whether the current view takes an end date.
    bool CanSelectRange() const;
    // `day` if the views may show it, and otherwise the first day that they may.
    DayNumber AllowedOrFirst(DayNumber day) const;
    // `day`, or the nearest day that the views may show.
    DayNumber HeldInAllowed(DayNumber day) const;

    TaskIndexes& Tasks() const { return App.Tasks(); }
    const TVitalTaskInfo* FindTask(TaskKey key) const { return Tasks().Find(key); }
    // By its file and its assignee.
    bool PassesFilterTree(const TVitalTaskInfo& task) const;
    // By its kind as well.
    bool IsShown(const TVitalTaskInfo& task) const { return ViewPrefs.ShowType(task.Kind) && PassesFilterTree(task); }

    // The caller shows the view of the record's kind, which CurrentKind then names.
    void ApplyViewSettings(const ViewPrefsRecord& record);
    void SaveViewSettings(ViewPrefsRecord& record);
    // After a settings dialog. The calendar counts as changed only if the look that it stores has changed.
    void SettingsChanged();

    TViewPrefs& Prefs() { return ViewPrefs; }
    const TViewPrefs& Prefs() const { return ViewPrefs; }
    const TFontSet& Fonts() const { return Fonts_; }
    bool UsesMilitaryTime() const { return App.ProgramSettings().MilitaryTime; }
    // The page inside the margins of the program settings.
    TRect GetPrintableRect(TSize page, TSize pixelsPerInch) const;

    // Null without a view.
    std::unique_ptr<TPrintout> GetPrintout() const;
    void CopyToClipboard() const;
    // Both ask for a file name, and tell the user when the file cannot be written.
    void CopyToMetafile();
    void CopyToTextFile();

    ViewHost& App;
    TSharedCalendar SharedCalendar;
    const DayNumber FirstAllowed;
    const DayNumber LastAllowed;
    bool BalloonsOn;

    // What a view leaves for the next one of its sort.
    TimeSlot SlotFirst = 0;
    TimeSlot SlotLast = LastSlotOfDay;
    std::string PlanningAssignee;
    ZoomLevel TimelineZoom = ZoomLevel::Month;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<TCView> MakeView(ViewKind kind);
    QString DescribeTask(TaskKey key) const;

    TViewPrefs ViewPrefs;
    ViewPrefsRecord StoredLook; // As the settings were last applied from the calendar or saved into it.
    TFontSet Fonts_;
    ViewKind CurrentKind_ = ViewKind::None;
    DayNumber CurrentDate_ = NoDate;
    DateRange Range;
    TaskKey SelectedTask_;
    std::unique_ptr<TCView> View_;
    TCView* PopupView_ = nullptr;
};
