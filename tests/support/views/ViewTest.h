#pragma once

#include "tests/support/plain/Tasks.h"
#include "tests/support/ui/RecordingCanvas.h"
#include "tests/support/ui/ScriptedDesktop.h"
#include "tests/support/ui/Widgets.h"
#include "tests/support/views/RecordingHost.h"
#include "views/core/CView.h"
#include "views/core/CalendarContainer.h"

#include <gmock/gmock.h>

// A container on the screen, on Friday 15 March 1996, with a host that records. Balloons are off.
class ViewTest : public testing::Test {
protected:
    ViewTest();

    // Makes these the tasks of the open calendar, "own.dlm". They get the ids 1, 2, ...
    void Open(const std::vector<AssignedTask>& tasks);
    FileId Share(const char* name, const std::vector<AssignedTask>& tasks);
    // Sizes the window so that the view's client area is `client`.
    TCView& Show(ViewKind kind, TSize client = {640, 480});

    // What the current view, or `view`, draws within its window.
    RecordingCanvas Painted(const TCView* view = nullptr) const;
    std::vector<TRect> RectsOf(RectKind kind) const;
    // What each rect of this kind writes, in the window or not, as "first|second|third".
    std::vector<std::string> TextsOf(RectKind kind, const TCView* view = nullptr) const;

    // Real mouse events on the current view.
    void Click(TPoint point, Qt::MouseButton button = Qt::LeftButton) const;
    void DoubleClick(TPoint point) const;
    void Drag(const std::vector<TPoint>& path) const;
    // From the menu that the right button opens.
    void Choose(const QString& item) const;

    FixedClock Now{{1996, 3, 15, 9}};
    ScriptedDesktop User;
    RecordingHost Host;
    TCalendarContainer Container{Host};
    TViewPrefs& Prefs = Container.Prefs();
};

TPoint CenterOf(const TRect& rect);
