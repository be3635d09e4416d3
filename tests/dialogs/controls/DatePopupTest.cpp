/*
 * Drives the date pop-up with keys and clicks and compares what it sends to a recording host. Each
 * round opens a new pop-up, acts on it, and reads the messages once the weak pointer shows that
 * the pop-up is destroyed. The last test destroys the parent window instead.
 */
#include "dialogs/controls/DatePopup.h"

#include "tests/dialogs/controls/FieldDialog.h"
#include "tests/support/plain/Tasks.h"
#include "tests/support/views/RecordingHost.h"

#include <QPointer>

namespace {

class DatePopup : public testing::Test {
protected:
    DatePopup() { ShowAndActivate(*Window); }

    void OpenOn(DayNumber day)
    {
        // One test may open several pop-ups on the same host, so reports of earlier ones must go.
        Host.Sent.clear();
        Popup = new TDatePopup(Window.get(), Host, Command::SelectEndDate, day, {20, 20});
        Popup->show();
    }

    void ExpectOneReport(DayNumber day)
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return Popup.isNull(); }));
        const UserMessage report = {.Id = WM_DATE_SELECTED, .Source = Command::SelectEndDate, .Date = day};
        EXPECT_EQ(Host.Sent, std::vector{report});
    }

    FixedClock Clock{{.Year = 2026, .Month = 3, .Day = 10}};
    RecordingHost Host;
    std::unique_ptr<QWidget> Window = std::make_unique<QWidget>();
    QPointer<TDatePopup> Popup;
};

TEST_F(DatePopup, ReportsTheDayThatTheKeysLeadTo)
{
    // Where a month is too short the day moves back: 31 December 1999 leads by way of 31 January
    // to 29 February 2000. Without a date the start is the clock's 10 March. The last two rows
    // stop at the ends of the range.
    const struct {
        DayNumber From;
        std::vector<Qt::Key> Keys;
        DayNumber To;
    } cases[] = {
        {Date(2026, 3, 15), {Qt::Key_Escape}, Date(2026, 3, 15)},
        {NoDate, {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Return}, Date(2026, 3, 11)},
        {Date(1999, 12, 31), {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Enter}, Date(2000, 2, 29)},
        {Date(2100, 1, 31), {Qt::Key_PageDown, Qt::Key_Return}, Date(2100, 2, 28)},
        {Date(2106, 5, 20), {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Return}, TJulianDate::LastDay},
        {Date(1927, 1, 15), {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Return}, TJulianDate::FirstDay},
    };
    for (const auto& [from, keys, to] : cases) {
        OpenOn(from);
        PressAll(keys);
        ExpectOneReport(to);
    }
}

TEST_F(DatePopup, ReportsAClickOnADayAndNothingForAClickBesideIt)
{
    OpenOn(Date(2026, 3, 15));
    // 1 March 2026 is a Sunday, so row 2 starts with the 15th and its Friday is the 20th.
    PickInPopup(DayCell(Friday, 2));
    ExpectOneReport(Date(2026, 3, 20));

    for (const QPoint beside : {QPoint(300, 300), QPoint(-5, 40)}) {
        OpenOn(Date(2026, 3, 15));
        Press(Qt::Key_PageDown);
        PickInPopup(beside);
        EXPECT_TRUE(QTest::qWaitFor([this] { return Popup.isNull(); }));
        // Gives a report that is still queued the chance to arrive.
        QApplication::processEvents();
        EXPECT_TRUE(Host.Sent.empty());
    }
}

TEST_F(DatePopup, SaysNothingWhenItGoesWithItsParent)
{
    OpenOn(Date(2026, 3, 15));
    Window.reset();
    QApplication::processEvents();
    EXPECT_TRUE(Popup.isNull());
    EXPECT_TRUE(Host.Sent.empty());
}

} // namespace
