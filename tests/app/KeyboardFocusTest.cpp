/*
 * Checks which widget gets the keyboard after boxes and dialogs close, and how a view shows where
 * the keys begin. The tests find a calendar rectangle by what it stands for, click its center, and
 * then wait for the focus to arrive. The focus frame is checked by painting the view onto a
 * recording canvas and not by comparing pixels.
 */
#include "tests/app/AppTest.h"
#include "tests/support/ui/RecordingCanvas.h"

#include <QApplication>
#include <QTest>

namespace {

// The boxes that the program asks with are real windows here, so that they can take the keyboard away.
class RealBoxes : public Desktop {
    Override Installed{*this};
};

class KeyboardFocus : public AppTest {
protected:
    TCView& MonthView() const { return *App->Container().View(); }

    // Gives the first match in the view's own order, and the view must have one. The reference
    // points into the view's list, so the tests copy the rectangle before they send clicks.
    const TCalRectBase& RectWhere(const TCView& view, const std::function<bool(const TCalRectBase&)>& wanted) const
    {
        const auto& rects = view.GetRects();
        const auto found = std::ranges::find_if(rects, [&](const auto& rect) { return wanted(*rect); });
        EXPECT_NE(found, rects.end());
        return **found;
    }

    void ExpectKeysWith(QWidget* control) const
    {
        // The focus moves through events, so it is waited for and not read at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == control; }))
            << "The keys are with "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nobody");
        EXPECT_EQ(QApplication::activeWindow(), control->window());
    }

    // The dashed frames that the view draws.
    std::vector<std::vector<TPoint>> FocusFrames() const
    {
        RecordingCanvas canvas;
        MonthView().Paint(canvas);
        std::vector<std::vector<TPoint>> frames;
        for (const RecordingCanvas::DrawnPath& path : canvas.Paths) {
            if (path.Stroke.Dashed)
                frames.push_back(path.Points);
        }
        return frames;
    }

    // As a member of the fixture it is in place before the test body starts the program.
    RealBoxes Boxes;
};

} // namespace

TEST_F(KeyboardFocus, TheZoomedDayKeepsTheKeysAfterItsRefusalBox)
{
    WriteCalendar(Directory / "team.dlm", {Event("Meeting", Today(), 1000)});
    SetSetting("Shared", "File0", Directory / "team.dlm");
    StartWith({Event("Lunch", Today(), 1200)});
    // The day is clicked first and then double-clicked, which opens it as the zoomed view.
    const TRect today = RectWhere(
        MonthView(), [&](const TCalRectBase& rect) { return rect.Kind() == RectKind::Date && rect.Date() == Today(); });
    QTest::mouseClick(&MonthView(), Qt::LeftButton, {}, ToQRect(today).center());
    QTest::mouseDClick(&MonthView(), Qt::LeftButton, {}, ToQRect(today).center());
    TCView* zoomed = App->Container().PopupView();
    ASSERT_TRUE(zoomed);
    ExpectKeysWith(zoomed);
    // An entry from the shared file: the first condition leaves out the user's own, the second the
    // rectangles without a record.
    const TRect shared = RectWhere(
        *zoomed, [](const TCalRectBase& rect) { return rect.FileIndex() != OwnFile && rect.TaskId() != NoRecord; });
    QTest::mouseClick(zoomed, Qt::LeftButton, {}, ToQRect(shared).center());

    WithModal(
        [] {
            // Return opens the menu of the selected entry. Edit... is refused with a warning, as
            // the entry belongs to a shared calendar.
            Press(Qt::Key_Return);
            ChooseFromMenu("Edit...");
        },
        [](QWidget& box) {
            EXPECT_EQ(box.windowTitle(), "Warning");
            Press(Qt::Key_Return);
        });

    // The keys must go back to the zoomed day and not to the month behind it.
    ExpectKeysWith(zoomed);
}

TEST_F(KeyboardFocus, TheViewHasTheKeysAgainWhenTheSharedCalendarsAreDone)
{
    StartWith({});
    // Checked beforehand too, so that the last check proves a return of the keys.
    ExpectKeysWith(&MonthView());
    WithModal([&] { App->Action(Command::ShareCalendars).trigger(); },
              [](QWidget& dialog) { ClickButton(dialog, "Done"); });
    ExpectKeysWith(&MonthView());
}

TEST_F(KeyboardFocus, AViewShowsWhereTheKeysBeginBeforeAnythingIsSelected)
{
    StartWith({});
    const TRect today = RectWhere(
        MonthView(), [&](const TCalRectBase& rect) { return rect.Kind() == RectKind::Date && rect.Date() == Today(); });
    ExpectKeysWith(&MonthView());
    const std::vector<std::vector<TPoint>> frames = FocusFrames();
    // Exactly one frame, with all its corners inside today's cell.
    ASSERT_EQ(frames.size(), 1U);
    for (const TPoint corner : frames.front())
        EXPECT_TRUE(today.Contains(corner)) << corner;

    // Space selects the day that the frame marked, and the dashed frame then goes.
    Press(Qt::Key_Space);
    EXPECT_EQ(MonthView().GetSelected()->Date(), Today());
    EXPECT_TRUE(FocusFrames().empty());
}
