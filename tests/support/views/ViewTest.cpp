/*
 * Puts calendars, views and mouse events together for the tests of the views. A test writes its
 * tasks with Open or Share, lays out a view with Show, and then reads the view's rects, its
 * painted texts or what the host recorded. Painted and TextsOf draw on fresh canvases, so nothing
 * carries over from one call to the next.
 */
#include "tests/support/views/ViewTest.h"

#include <QTest>

namespace {

// Adds the edges of the window to the recording, so that a view can pass over what lies outside
// them.
class WindowCanvas : public RecordingCanvas {
public:
    explicit WindowCanvas(const TRect& window)
        : Window(window)
    {
    }

    bool IsVisible(const TRect& area) const override { return area.Overlaps(Window); }

private:
    TRect Window;
};

} // namespace

ViewTest::ViewTest()
{
    Container.BalloonsOn = false;
    ShowAndActivate(Container);
}

void ViewTest::Open(const std::vector<AssignedTask>& tasks)
{
    WriteCalendar(Host.Directory / "own.dlm", tasks);
    TDataBase database(Host.Directory / "own.dlm", Host);
    ASSERT_TRUE(database.Open(TDataBase::OpenMode::ReadOnly));
    // Cleared first, so that a second call replaces the tasks. A view that is already up still has
    // to be laid out again by the caller.
    Host.Indexes.OwnTasks.Clear();
    Host.Indexes.OwnTasks.Load(database, OwnFile);
    Container.SharedCalendar.SetPrimaryFile(database);
}

FileId ViewTest::Share(const char* name, const std::vector<AssignedTask>& tasks)
{
    WriteCalendar(Host.Directory / name, tasks);
    // The calendar gives out the file's id, under which the tasks are then loaded, so this comes
    // before the load.
    const FileId file = Container.SharedCalendar.OpenSharedFile(Host.Directory / name).value();
    TDataBase database(Host.Directory / name, Host);
    EXPECT_TRUE(database.Open(TDataBase::OpenMode::ReadOnly) && Host.Indexes.SharedTasks.Load(database, file));
    return file;
}

TCView& ViewTest::Show(ViewKind kind, TSize client)
{
    // Only a view knows how much of its window it keeps for a scroll bar, and it must start at its final size.
    const int roomy = 1000;
    Container.resize(roomy, client.Height);
    Container.SetView(kind);
    // If the client area is 984 wide here, the view keeps 16, and a client of 640 then needs a
    // window of 656.
    const int border = roomy - Container.View()->ClientRect().Width();
    Container.SetView(ViewKind::None);

    Container.resize(client.Width + border, client.Height);
    Container.SetView(kind);
    return *Container.View();
}

RecordingCanvas ViewTest::Painted(const TCView* view) const
{
    view = view ? view : Container.View();
    WindowCanvas canvas(view->ClientRect());
    view->Paint(canvas);
    // Returned as a plain RecordingCanvas: the records survive, the window's limit does not.
    return canvas;
}

std::vector<TRect> ViewTest::RectsOf(RectKind kind) const
{
    std::vector<TRect> rects;
    for (const auto& rect : Container.View()->GetRects()) {
        if (rect->Kind() == kind)
            rects.push_back(*rect);
    }
    return rects;
}

std::vector<std::string> ViewTest::TextsOf(RectKind kind, const TCView* view) const
{
    std::vector<std::string> texts;
    for (const auto& rect : (view ? view : Container.View())->GetRects()) {
        if (rect->Kind() != kind)
            continue;
        RecordingCanvas canvas;
        rect->Paint(canvas);
        std::string& joined = texts.emplace_back();
        for (const std::string& text : canvas.Strings())
            joined += joined.empty() ? text : "|" + text;
    }
    return texts;
}

void ViewTest::Click(TPoint point, Qt::MouseButton button) const
{
    QTest::mouseClick(Container.View(), button, {}, ToQPoint(point));
}

void ViewTest::DoubleClick(TPoint point) const
{
    Click(point);
    QTest::mouseDClick(Container.View(), Qt::LeftButton, {}, ToQPoint(point));
}

void ViewTest::Drag(const std::vector<TPoint>& path) const
{
    QTest::mousePress(Container.View(), Qt::LeftButton, {}, ToQPoint(path.front()));
    for (const TPoint point : path)
        QTest::mouseMove(Container.View(), ToQPoint(point));
    QTest::mouseRelease(Container.View(), Qt::LeftButton, {}, ToQPoint(path.back()));
}

void ViewTest::Choose(const QString& item) const
{
    // In a calendar view this corner holds no day, so the click leaves the selected day as it was.
    Click({1, 1}, Qt::RightButton);
    ChooseFromMenu(item);
}

TPoint CenterOf(const TRect& rect)
{
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}
