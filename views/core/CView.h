#pragma once

#include "views/core/BalloonHelp.h"
#include "views/core/RectArray.h"

#include <QWidget>

#include <functional>

// One line of a rect's menu. A line without text is a separator.
struct MenuItem {
    QString Text;
    std::function<void()> Run;
    std::function<bool()> IsEnabled;
};

// The base of every view. A view only lays its content out as rects; painting, selecting, menus and balloons work on
// those, and so do printing and the metafiles.
//
// The view may be laid out again while one of its menus is open, so a menu's handler must cope with a Selected of null.
class TCView : public QWidget {
public:
    explicit TCView(TCalendarContainer& container);

    virtual void ShowNext() {}
    virtual void ShowPrevious() {}
    virtual void ShowDate(const TJulianDate&) {}
    // An end before the start means the end of the start's month. Does not lay out.
    virtual void SetDateRange(DayNumber start, DayNumber end);

    // Lays the view out in `area`, for the screen or for anything else.
    virtual void BuildRects(Canvas& canvas, const TFontSet& fonts, TRect area, RectArray& rects) = 0;
    // Lays out for the screen. The selection stays where the same task or day is laid out again.
    void Relayout();
    void Paint(Canvas& canvas) const;

    // The part of the window that the layout fills.
    virtual TRect ClientRect() const;
    const RectArray& GetRects() const { return Rects; }
    const TCalRectBase* GetSelected() const { return Selected; }

    TCalendarContainer& Container;

protected:
    // The left button goes down, moves while it is down, goes up, and is clicked twice.
    virtual void SelectAt(TPoint point);
    virtual void DragSelect(TPoint) {}
    virtual void EndSelect() {}
    // A double-click reaches it only on the rect that its press selected.
    virtual void ZoomSelected();
    // False for a key that means nothing here.
    virtual bool KeyDown(int key);

    // The screen's rects are new, and every pointer to the old ones is stale.
    virtual void LaidOut() {}
    // Only rows scroll, and only in a scrolling view.
    virtual void ScrollIntoView(const TCalRectBase&) {}

    // Every view shows its days through this, which keeps them to the days that the views may show and tells the
    // container. A day beyond them would wrap round to another.
    void SetShownRange(DayNumber start, DayNumber end);

    // The first rect at `point` that is `wanted` and can be seen there.
    TCalRectBase* HitTest(TPoint point, const std::function<bool(RectKind)>& wanted) const;
    // Highlights the rect, tells the container its task or date, and shows its balloon.
    void Select(TCalRectBase& rect);
    // Only the highlight and the balloon.
    void MarkSelected(TCalRectBase& rect);
    void ShowItemBalloon(const TCalRectBase& rect);
    void EraseTip();

    void EditSelectedTask();
    // Only when the selection stands for a task, whatever the container chose before.
    void EditSelectedRow();
    void DeleteSelectedTask();
    // Each opens an editor on a new task.
    void AddTaskOnCurrentDate(TaskKind kind);
    void AddActionItem(DayNumber start, DayNumber goal);

    QMenu* MakeMenu(const std::vector<MenuItem>& items);
    // "Edit..." and "Delete" for the selected task, and then `more`.
    QMenu* MakeTaskMenu(const std::vector<MenuItem>& more = {});

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    RectArray Rects;
    TCalRectBase* Selected = nullptr;
    TRect ScrollArea; // Rows are seen and hit only here.
    DayNumber StartDate = NoDate;
    DayNumber EndDate = NoDate;

private:
    // What a selected rect stands for, which outlives the rect.
    struct Selection {
        static Selection Of(const TCalRectBase& rect);
        bool operator==(const Selection&) const = default;

        RectKind Kind;
        TaskKey Task;
        DayNumber Date;
    };

    void Reselect(const Selection& kept);
    bool IsInSight(const TCalRectBase& rect) const;
    void OpenSelectionMenu();
    void SelectForMenu(TPoint point);
    void ShowPopupMenu(TPoint point);
    void SelectFirstInSight();
    TCalRectBase* FirstInSight() const;
    void DrawFocusFrame(Canvas& canvas) const;
    TCalRectBase* NextByKey(int key) const;

    const TBalloonHelp* ShownBalloon = nullptr;
    TRect LaidOutFor;
};
