// Takes any bytes as a calendar file: opens it, reads everything, expands every task and draws every view. Then it
// changes and saves the file, which must read back as it stood.

#include "platform/ui/MetafileCanvas.h"
#include "platform/ui/PainterCanvas.h"
#include "tests/fuzz/Contents.h"
#include "tests/support/ui/OffscreenApplication.h"
#include "tests/support/views/RecordingHost.h"
#include "views/core/CView.h"
#include "views/core/CalendarContainer.h"
#include "views/output/TextExport.h"
#include "views/output/ViewDrawing.h"
#include "views/output/ViewPrintout.h"

#include <QPainter>

namespace {

constexpr TRect Window = {0, 0, 480, 360};
// Letter paper of 8.5 by 11 inches at 300 dots per inch, with a margin of 75 dots, or a quarter of
// an inch, on each side.
constexpr Paper Letter = {{2550, 3300}, {75, 75, 2475, 3225}};

void Paint(const TCView& view, QPainter& painter)
{
    PainterCanvas canvas(painter, Window);
    view.Paint(canvas);
    for (const auto& rect : view.GetRects()) {
        // Only the first task's balloons are drawn, so their number does not grow with the other
        // tasks in the file.
        if (rect->Balloon && rect->TaskId() == 1)
            rect->Balloon->DrawItemTip(canvas, Window, *rect, view.Container.Fonts()[FontRole::Balloon]);
    }
}

void Export(const TCalendarContainer& container, QPainter& painter)
{
    // The results are dropped, because the work of producing them is what is being tried.
    std::ignore = CommaDelimitedText(container);
    std::ignore = MetafileCanvas::RenderMetafile(ViewDrawing(*container.View()), MapMode::Text);

    ViewPrintout printout(container);
    printout.BeginPrinting(Letter);
    // Prints just the last page, whose number equals the page count as pages are counted from 1.
    printout.PrintPage(painter, printout.PageCount());
    printout.EndPrinting();
}

// The views go to the first task, wherever the damage has put it. Only the stored view is also exported.
void DrawEveryView(RecordingHost& host, TDataBase& database)
{
    TCalendarContainer container(host);
    container.resize(Window.Width(), Window.Height());
    container.ApplyViewSettings(database.Header().ViewPrefs);
    container.SharedCalendar.SetPrimaryFile(database);
    // Has to be read before the loop below, which replaces the current view.
    const ViewKind storedKind = container.CurrentKind();
    const TaskIndex& tasks = host.Indexes.OwnTasks;
    // An empty index has no first task to read, so the day falls back to today, which the caller's
    // fixed clock sets.
    const DayNumber day = tasks.size() > 0 ? container.AllowedOrFirst(tasks.begin()->StartDate) : Today();

    QImage image(container.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    for (const ViewKind kind : {ViewKind::Monthly, ViewKind::Weekly, ViewKind::Timeline, ViewKind::TimelineByAssignee,
                                ViewKind::Itinerary, ViewKind::Planner, ViewKind::ActionList}) {
        // Set anew for each view, so that all of them start from the same day.
        container.SetCurrentDate(day);
        container.SetView(kind);
        Paint(*container.View(), painter);
        if (kind == storedKind)
            Export(container, painter);
    }
    container.SetCurrentDate(day);
    container.OpenPopupView(Window);
    Paint(*container.PopupView(), painter);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt needs its application object before any widget is made; being static, it serves all the
    // inputs that follow.
    static const OffscreenApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static RecordingHost host;
    const FixedClock clock({2026, 12, 26});
    UnflushedSystem system;
    const Path path = host.Directory / "fuzzed.DLM";
    const std::string bytes(data, data + size);
    // The host and its directory outlive a single input, so the file of the round before is
    // removed first. A missing file is no error here.
    std::filesystem::remove(path);
    WriteFile(path, bytes);

    RecordedErrors errors;
    TDataBase database(path, errors);
    if (!database.Open(TDataBase::OpenMode::ReadOnly))
        return 0;
    // Must be noted before the file is opened for writing, which upgrades an older file and so may
    // change its bytes. For a file that is not outdated the bytes have to stay as they were.
    const bool isOutdated = database.Header().Stamp.IsOutdated();
    const Contents found = ReadEverything(database);
    TaskIndex& tasks = host.Indexes.OwnTasks;
    Require(tasks.Load(database, OwnFile) && tasks.size() == database.TaskCount());
    ExpandEveryTask(tasks);
    DrawEveryView(host, database);
    // Lets events that the drawing has queued run while the database and its tasks still exist.
    QCoreApplication::processEvents();

    Require(database.Open(TDataBase::OpenMode::ReadWrite) && ReadEverything(database) == found);
    Require(isOutdated || ReadFile(path) == bytes);
    Change(database);
    // Taken from the open database after the change, then compared with what a new opening reads
    // from the disk, which shows that the save lost nothing.
    const Contents changed = ReadEverything(database);
    Require(database.Open(TDataBase::OpenMode::ReadOnly) && ReadEverything(database) == changed);
    Require(errors.Errors.empty());
    return 0;
}
