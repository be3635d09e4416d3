/*
 * Tests the filter dialog, which switches kinds of tasks and single assignees on and off, against
 * the preferences and calendars it changes. The fixture sets up an own calendar with Ann and Bob
 * and a shared team file. Clicks in the outline take effect while the dialog is open, so the tests
 * look at visibility both inside the callback and after it. OK keeps the changes, and cancelling
 * has to restore the earlier state.
 */
#include "dialogs/lists/ViewFilterDlg.h"

#include "tests/dialogs/lists/ListRows.h"
#include "tests/support/plain/Tasks.h"
#include "tests/support/ui/ScriptedDesktop.h"
#include "tests/support/views/RecordingHost.h"
#include "views/settings/ViewPrefs.h"
#include "views/sharing/SharedCalendar.h"

#include <QScrollBar>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Through the window system, which makes a click and a double click of it.
void DoubleClickRow(QWidget& dialog, int row)
{
    // The event goes to the top-level window, so the point is turned from the list's coordinates
    // into the dialog's.
    const QPoint point = ListOf(dialog).viewport()->mapTo(&dialog, MiddleOfRow(dialog, row));
    QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {}, point);
}

class FilterDialog : public testing::Test {
protected:
    void SetUp() override
    {
        const DayNumber day = Date(2026, 3, 2);
        WriteCalendar(Host.Directory / "OWN.DLM", {{Event("One", day), "Ann"}, {Event("Two", day), "Bob"}});
        TDataBase own(Host.Directory / "OWN.DLM", Host);
        ASSERT_TRUE(own.Open(TDataBase::OpenMode::ReadOnly));
        Calendars.SetPrimaryFile(own);

        // Enough workers for the list to scroll, which the test of the top row needs.
        constexpr int TeamSize = 60;
        std::vector<AssignedTask> team;
        team.reserve(TeamSize);
        for (int number = 0; number < TeamSize; ++number)
            team.emplace_back(Event("Shift", day), "Worker " + std::to_string(number));
        WriteCalendar(TeamFile.toStdString(), team);
        ASSERT_TRUE(Calendars.OpenSharedFile(TeamFile.toStdString()));
    }

    void WithDialog(const std::function<void(QWidget&)>& work)
    {
        WithModal([&] { EditFilter(Prefs, Calendars, Host, nullptr); }, work);
    }

    // Whose tasks in the open calendar pass the filter; "" stands for the unassigned ones.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names = {"", "Ann", "Bob"};
        std::erase_if(names, [&](const std::string& name) { return !Calendars.IsAssigneeVisible(name, OwnFile); });
        return names;
    }

    ScriptedDesktop Desktop;
    // Must stand above `TeamFile` and `Calendars`, which are built from its directory.
    RecordingHost Host;
    QString TeamFile = QString::fromStdString(Host.Directory / "TEAM.DLM");
    TViewPrefs Prefs;
    TSharedCalendar Calendars{Host, Host.Directory / "dayloom.ini"};
};

} // namespace

TEST_F(FilterDialog, EachBoxSwitchesItsOwnKindOnOk)
{
    const std::pair<const char*, TaskKind> boxes[] = {
        {"Events", TaskKind::Event},       {"Phases", TaskKind::Phase},
        {"Deadlines", TaskKind::Deadline}, {"Anniversaries", TaskKind::Anniversary},
        {"Actions", TaskKind::ActionItem},
    };
    // The boxes stay off from round to round, and each OK posts one message. Events, cleared in
    // the first round, must still be off after the last.
    for (const auto& box : boxes) {
        EXPECT_TRUE(Prefs.ShowType(box.second)) << box.first;
        WithDialog([&](QWidget& dialog) {
            ClickButton(dialog, box.first);
            ClickButton(dialog, "OK");
        });
        EXPECT_FALSE(Prefs.ShowType(box.second)) << box.first;
    }
    EXPECT_FALSE(Prefs.ShowEvents);
    EXPECT_EQ(Host.Posted, std::vector<UserMessage>(std::size(boxes), {.Id = WM_SETTINGS_CHANGED}));
}

TEST_F(FilterDialog, EveryWayOfCancellingLeavesTheFilterAsItWas)
{
    // Starts from a partly shown file. The child taken here is Bob, as the names below show,
    // though the outline lists Ann first.
    Calendars.FindFile(OwnFile)->Children.front()->Selected = false;
    const std::function<void(QWidget&)> ways[] = {
        [](QWidget& dialog) { ClickButton(dialog, "Cancel"); },
        [](QWidget&) { Press(Qt::Key_Escape); },
        [](QWidget& dialog) { dialog.close(); },
    };
    for (const auto& cancel : ways) {
        WithDialog([&](QWidget& dialog) {
            ClickButton(dialog, "Events");
            // On a partly shown file the click hides everybody, the unassigned tasks included, and
            // does so before OK.
            ClickRow(dialog, 0);
            EXPECT_THAT(Shown(), IsEmpty());
            cancel(dialog);
        });
        EXPECT_THAT(Shown(), ElementsAre("", "Ann"));
        EXPECT_TRUE(Prefs.ShowEvents);
    }
    EXPECT_THAT(Host.Posted, IsEmpty());
}

TEST_F(FilterDialog, ADoubleClickExpandsAndCollapsesWithoutChangingWhatIsShown)
{
    WithDialog([&](QWidget& dialog) {
        DoubleClickRow(dialog, 0);
        EXPECT_THAT(Rows(dialog), ElementsAre("OWN.DLM", "Ann", "Bob", TeamFile));
        // Hides Ann, so the file is only partly shown when it is double-clicked again. That must
        // leave Bob visible and Ann hidden.
        ClickRow(dialog, 1);
        DoubleClickRow(dialog, 2);
        DoubleClickRow(dialog, 0);
        EXPECT_THAT(Rows(dialog), ElementsAre("OWN.DLM", TeamFile));
        ClickButton(dialog, "Help");
        ClickButton(dialog, "OK");
    });

    EXPECT_THAT(Shown(), ElementsAre("", "Bob"));
    EXPECT_THAT(Desktop.Topics, ElementsAre(HelpTopic::Filter));
}

TEST_F(FilterDialog, TheOutlineWorksByKeyboardAndStaysExpanded)
{
    WithDialog([&](QWidget& dialog) {
        ListOf(dialog).setFocus();
        // Turns the whole file off. While it is off, Space on Ann shows nobody; turning the file
        // on again brings back all three.
        Press(Qt::Key_Space);
        Press(Qt::Key_Right);
        Press(Qt::Key_Down);
        Press(Qt::Key_Space);
        EXPECT_THAT(Shown(), IsEmpty());

        Press(Qt::Key_Up);
        Press(Qt::Key_Space);
        EXPECT_THAT(Shown(), ElementsAre("", "Ann", "Bob"));

        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        Press(Qt::Key_Space);
        Press(Qt::Key_Return);
    });
    EXPECT_THAT(Shown(), ElementsAre("", "Ann"));

    WithDialog([&](QWidget& dialog) {
        // The expansion outlives the dialog: no key has opened the file in this one.
        EXPECT_THAT(Rows(dialog), ElementsAre("OWN.DLM", "Ann", "Bob", TeamFile));
        ListOf(dialog).setFocus();
        Press(Qt::Key_Left);
        EXPECT_THAT(Rows(dialog), ElementsAre("OWN.DLM", TeamFile));
        Press(Qt::Key_Escape);
    });
}

TEST_F(FilterDialog, ExpandingAFileKeepsTheTopRow)
{
    // The front child is the team file, which the second opening then lists once more.
    Calendars.Root.Children.front()->Expanded = true;
    ASSERT_TRUE(Calendars.OpenSharedFile(TeamFile.toStdString()));

    WithDialog([&](QWidget& dialog) {
        QListView& list = ListOf(dialog);
        list.setFocus();
        Press(Qt::Key_End);
        const int top = list.verticalScrollBar()->value();
        EXPECT_GT(top, 0);

        Press(Qt::Key_Right);
        // One row for the own file and 61 for each of the two team entries make 123; before the
        // press there were 63.
        EXPECT_EQ(Rows(dialog).size(), 123U);
        EXPECT_EQ(list.verticalScrollBar()->value(), top);
        Press(Qt::Key_Escape);
    });
}

// In a dark palette whose placeholder colour is nearly that of the ground, the lines that join an assignee to its file
// are still drawn in a colour that stands out from it.
TEST_F(FilterDialog, TheOutlinesLinesShowInADarkPalette)
{
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::PlaceholderText, QColor(0x2a, 0x2e, 0x32));
    QApplication::setPalette(dark);

    WithDialog([&](QWidget& dialog) {
        DoubleClickRow(dialog, 0);
        ASSERT_THAT(Rows(dialog), ElementsAre("OWN.DLM", "Ann", "Bob", TeamFile));
        const QImage rows = ListOf(dialog).viewport()->grab().toImage();
        // The picture is measured in device pixels, hence the ratio. Three pixels off the middle,
        // the scan does not run along a line drawn sideways at mid-height.
        const int y = static_cast<int>(MiddleOfRow(dialog, 1).y() * rows.devicePixelRatio()) - 3;
        const auto luminance = [](QColor color) {
            // Relative luminance of an sRGB colour, from 0 for black to 1 for white.
            const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
            return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
        };
        const double ground = luminance(dark.color(QPalette::Base));
        // A contrast of 1 means equal colours. The placeholder colour set above reaches only about
        // 1.1 against this ground, so lines drawn in it would miss the limit of 3.
        double best = 1;
        for (int x = 0; x < 20 * rows.devicePixelRatio(); ++x) {
            const double ink = luminance(rows.pixelColor(x, y));
            best = std::max(best, (std::max(ink, ground) + 0.05) / (std::min(ink, ground) + 0.05));
        }
        EXPECT_GE(best, 3.0);
        ClickButton(dialog, "Cancel");
    });
    // The palette belongs to the whole application, so later tests would inherit the dark one.
    QApplication::setPalette(before);
}
