/*
 * Measures how long the calendar's views take to lay out and paint, and to scroll by one step,
 * over loads of several sizes. Each benchmark builds a Stage before its timed loop, which reads
 * the load, opens one view at a fixed window size and draws it once. The loop then repeats only
 * the work under test and paints into an image in memory. After the loop a time budget is set. The
 * size comes from state.range(), so a benchmark has to be registered with an argument.
 */
#include "bench/Budget.h"
#include "bench/Loads.h"
#include "tests/support/views/RecordingHost.h"
#include "views/core/CalendarContainer.h"
#include "views/core/ScrollView.h"

#include <QImage>
#include <QScrollBar>

namespace {

constexpr QSize WindowSize = {1600, 1000};
constexpr double FrameMilliseconds = 16;
constexpr double LargeMilliseconds = 50;
constexpr double FullMilliseconds = 300;

struct Subject {
    ViewKind Kind;
    bool IsZoomed = false; // The zoomed day over that view, in place of the view itself.
};

// One view of the load of the benchmark's size, and an image that stands in for the screen.
class Stage {
public:
    Stage(benchmark::State& state, Load load, Subject subject)
    {
        TDataBase database(LoadFile(load, state.range()), Host);
        // SkipWithError does not leave the constructor. The stage is still built, but KeepRunning
        // then returns false and nothing is timed.
        if (!database.Open(TDataBase::OpenMode::ReadOnly) || !Host.Indexes.OwnTasks.Load(database, OwnFile))
            state.SkipWithError("The calendar cannot be read.");
        Container.SharedCalendar.SetPrimaryFile(database);

        Container.resize(WindowSize);
        Container.SetView(subject.Kind);
        if (subject.IsZoomed) {
            // From here on View() returns the popup, so the resize below, the layout and every
            // paint go to the zoomed day. It gets the full window size, like the views it is
            // compared with.
            Container.OpenPopupView({});
            View().resize(WindowSize);
        }
        // One round before the clock starts, so that the work of a first layout and paint is not
        // counted.
        View().Relayout();
        Paint();
    }

    TCView& View() const { return Container.PopupView() ? *Container.PopupView() : *Container.View(); }
    void Paint() { View().render(&Screen); }

private:
    // Declared before Container, which takes it in its initialiser and is destroyed first.
    RecordingHost Host;
    TCalendarContainer Container{Host};
    QImage Screen{WindowSize, QImage::Format_RGB32};
};

void TimeLayoutAndPaint(benchmark::State& state, Load load, Subject subject)
{
    Stage stage(state, load, subject);
    while (state.KeepRunning()) {
        stage.View().Relayout();
        stage.Paint();
    }
}

void ShowMonthOfEvents(benchmark::State& state)
{
    TimeLayoutAndPaint(state, Load::Events, {ViewKind::Monthly});
    // Only two sizes are registered, so the second budget is that of the full load: 50 ms here,
    // where Show allows 300 ms for its full load.
    SetTimeBudget(state, state.range() == SmallLoad ? FrameMilliseconds : LargeMilliseconds);
}
BENCHMARK(ShowMonthOfEvents)->Arg(SmallLoad)->Arg(FullLoad);

void Show(benchmark::State& state, Subject subject)
{
    TimeLayoutAndPaint(state, Load::Mixed, subject);
    if (state.range() == SmallLoad)
        SetTimeBudget(state, FrameMilliseconds);
    else
        SetTimeBudget(state, state.range() == LargeLoad ? LargeMilliseconds : FullMilliseconds);
}

// Down a row and up again, so that the window stays as full as it gets.
void Scroll(benchmark::State& state, Subject subject)
{
    Stage stage(state, Load::Mixed, subject);
    // The cast is not checked: only a view that derives from TScrollView may be registered with
    // Scroll.
    QScrollBar& bar = static_cast<TScrollView&>(stage.View()).ScrollBar();
    while (state.KeepRunning()) {
        // At the top the bar goes one step down, anywhere else one step up. With a step of 20 the
        // values run 0, 20, 0, 20, so each iteration has a move to paint.
        const bool isAtTop = bar.value() == bar.minimum();
        bar.triggerAction(isAtTop ? QScrollBar::SliderSingleStepAdd : QScrollBar::SliderSingleStepSub);
        stage.Paint();
    }
    // The same for all sizes: a scroll step has to fit into one frame even with the full load.
    SetTimeBudget(state, FrameMilliseconds);
}

void AtEverySize(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(SmallLoad)->Arg(LargeLoad)->Arg(FullLoad);
}

constexpr Subject ZoomedDay = {ViewKind::Monthly, true};

BENCHMARK_CAPTURE(Show, Month, {ViewKind::Monthly})->Apply(AtEverySize);
BENCHMARK_CAPTURE(Show, Week, {ViewKind::Weekly})->Apply(AtEverySize);
BENCHMARK_CAPTURE(Show, Timeline, {ViewKind::Timeline})->Apply(AtEverySize);
BENCHMARK_CAPTURE(Show, TimelineByAssignee, {ViewKind::TimelineByAssignee})->Apply(AtEverySize);
BENCHMARK_CAPTURE(Show, Itinerary, {ViewKind::Itinerary})->Apply(AtEverySize);
BENCHMARK_CAPTURE(Show, Planner, {ViewKind::Planner})->Apply(AtEverySize);
BENCHMARK_CAPTURE(Show, ActionList, {ViewKind::ActionList})->Apply(AtEverySize);
BENCHMARK_CAPTURE(Show, ZoomedDay, ZoomedDay)->Apply(AtEverySize);

BENCHMARK_CAPTURE(Scroll, Timeline, {ViewKind::Timeline})->Apply(AtEverySize);
BENCHMARK_CAPTURE(Scroll, TimelineByAssignee, {ViewKind::TimelineByAssignee})->Apply(AtEverySize);
BENCHMARK_CAPTURE(Scroll, Itinerary, {ViewKind::Itinerary})->Apply(AtEverySize);
BENCHMARK_CAPTURE(Scroll, Planner, {ViewKind::Planner})->Apply(AtEverySize);
BENCHMARK_CAPTURE(Scroll, ActionList, {ViewKind::ActionList})->Apply(AtEverySize);
BENCHMARK_CAPTURE(Scroll, ZoomedDay, ZoomedDay)->Apply(AtEverySize);

} // namespace
