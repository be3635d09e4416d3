/*
 * Checks the help text itself and the window that shows it. The first test walks every context
 * number and every link of the installed file, and others drive a viewer with keys and clicks
 * through links, history and scroll position. The rest go through ShowHelp and QuitHelp, which
 * work on a viewer that outlives the call, so the tests look for it among the top-level windows
 * and the fixture closes it after each one.
 */
#include "platform/ui/HelpViewer.h"
#include "tests/support/plain/FailingSystem.h"
#include "tests/support/ui/ScriptedDesktop.h"
#include "tests/support/ui/Widgets.h"

#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <gmock/gmock.h>

#include <set>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int HighestContextNumber = 9999;

// With no default label, the compiler points here when a topic is added.
bool IsTopic(HelpTopic topic)
{
    using enum HelpTopic;
    switch (topic) {
    case Contents:
    case UsingHelp:
    case DeletePastDue:
    case Assignees:
    case Filter:
    case NewFile:
    case Printing:
    case Search:
    case ProgramSettings:
    case FileSettings:
    case SharedCalendars:
    case EditingTasks:
    case Clipboard:
    case SelectingDates:
    case Itinerary:
    case MonthlyCalendar:
    case Planner:
    case Timeline:
    case WeeklyCalendar:
    case Welcome:
        return true;
    }
    // Reached by numbers that name no topic, which the first test casts to the type on purpose.
    return false;
}

// Lets Qt parse the page as it does for display, then collects the targets from the character
// formats. Links that lead to the same place count once.
std::set<QString> LinksIn(const QString& markdown)
{
    QTextDocument document;
    document.setMarkdown(markdown);
    std::set<QString> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.textFormats()) {
            if (range.format.hasProperty(QTextFormat::AnchorHref))
                links.insert(range.format.anchorHref());
        }
    }
    return links;
}

QWidget* OpenViewer()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A closed viewer may still exist as a hidden widget, so being visible is part of the
        // test.
        if (dynamic_cast<HelpViewer*>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

QString Heading(const QWidget& viewer)
{
    return Child<QTextBrowser>(viewer, "page").document()->firstBlock().text();
}

// Through the window system, where a modal window holds back the clicks on others.
bool TakesClicks(QWidget& viewer)
{
    QApplication::processEvents();
    const QString before = Heading(viewer);
    // Picks the button that is bound to change the page: Back on the contents page, Contents
    // elsewhere. Repeated calls therefore alternate between two pages. On the contents page it
    // needs an earlier page to go back to.
    const QWidget& button = Child(viewer, before == "Dayloom Help" ? "backButton" : "contentsButton");
    // The click goes to the native window rather than to the button, as a click sent straight to
    // the widget would get past a modal dialog.
    QTest::mouseClick(viewer.windowHandle(), Qt::LeftButton, {}, button.geometry().center());
    return Heading(viewer) != before;
}

// Runs the work while the dialog is modal. The reject afterwards ends exec, and without it the
// call would not return.
void WithDialog(QWidget* parent, const std::function<void(QWidget&)>& work)
{
    QDialog dialog(parent);
    WithModal([&] { dialog.exec(); },
              [&](QWidget&) {
                  work(dialog);
                  dialog.reject();
              });
}

class Help : public testing::Test {
protected:
    // The viewer would otherwise stay open into the next test, with its history.
    void TearDown() override { QuitHelp(); }
};

} // namespace

TEST_F(Help, EveryTopicHasAPageInTheContentsAndEveryLinkATarget)
{
    const std::optional<HelpFile> file = HelpFile::Load(HelpFile::Location());
    ASSERT_TRUE(file);
    const std::set<QString> contents = LinksIn(file->Page(HelpTopic::Contents));

    for (int number = 0; number <= HighestContextNumber; ++number) {
        const auto topic = static_cast<HelpTopic>(number);
        // Works both ways: a topic without a page fails, and so does a page that no topic names.
        ASSERT_EQ(file->HasPage(topic), IsTopic(topic)) << number;
        if (!IsTopic(topic))
            continue;
        // The contents page need not list itself. The others must appear there as "#" and their
        // number.
        EXPECT_TRUE(topic == HelpTopic::Contents || contents.contains(QString("#%1").arg(number))) << number;
        for (const QString& link : LinksIn(file->Page(topic)))
            EXPECT_TRUE(file->TargetOf(link)) << number << " links to " << link.toStdString();
    }
}

TEST_F(Help, LinksLeadOnlyToOtherPagesAndBackRetracesThem)
{
    // Only the last of the four links may be followed. The web address also ends in #2, so looking
    // at the fragment alone would wrongly open the second page.
    HelpViewer viewer(HelpFile("# First {#1}\n\n[web](https://example.org/#2) [file](/etc/hosts) [gone](#7) [on](#2)\n"
                               "# Second {#2}\n\nText"));
    viewer.ShowTopic(HelpTopic::Contents);
    ShowAndActivate(viewer);
    EXPECT_FALSE(Child(viewer, "backButton").isEnabled());

    for (const char* expected : {"First", "First", "First", "Second"}) {
        // Each Tab moves on to the next link and Return follows it, so the first three rounds must
        // stay on the first page.
        Press(Qt::Key_Tab);
        Press(Qt::Key_Return);
        EXPECT_EQ(Heading(viewer), expected);
    }
    // This text has no page for the topic. The notice still takes a place in the history, as the
    // first step back leads to "Second".
    viewer.ShowTopic(HelpTopic::Planner);
    EXPECT_EQ(Heading(viewer), "Topic not found");

    // The third step has nothing left to go back to and changes nothing.
    for (const char* expected : {"Second", "First", "First"}) {
        Press(Qt::Key_Left, Qt::AltModifier);
        EXPECT_EQ(Heading(viewer), expected);
    }
    Press(Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(Help, BackReturnsToWhereThePageWasLeft)
{
    ShowHelp(nullptr, HelpTopic::EditingTasks);
    ASSERT_TRUE(OpenViewer());
    // The reference stays good through both clicks because the same browser widget shows each
    // page.
    QScrollBar& bar = *Child<QTextBrowser>(*OpenViewer(), "page").verticalScrollBar();
    bar.setValue(100);

    ClickButton(*OpenViewer(), "Contents");
    EXPECT_EQ(bar.value(), 0);
    ClickButton(*OpenViewer(), "Back");
    EXPECT_EQ(bar.value(), 100);
}

TEST_F(Help, StaysUsableWhileDialogsComeAndGo)
{
    // The viewer must take clicks over the dialog that opened it, under a second dialog, and after
    // that one closes.
    WithDialog(nullptr, [](QWidget& dialog) {
        ShowHelp(&dialog, HelpTopic::Search);
        ASSERT_TRUE(OpenViewer());
        EXPECT_TRUE(TakesClicks(*OpenViewer()));
        WithDialog(&dialog, [](QWidget&) { EXPECT_TRUE(TakesClicks(*OpenViewer())); });
        EXPECT_TRUE(TakesClicks(*OpenViewer()));
    });
    // The dialog given as parent is gone by now, and the viewer must have survived it.
    ASSERT_TRUE(OpenViewer());
    EXPECT_TRUE(TakesClicks(*OpenViewer()));
    WithDialog(nullptr, [](QWidget&) { EXPECT_TRUE(TakesClicks(*OpenViewer())); });

    QuitHelp();
    EXPECT_FALSE(OpenViewer());
}

TEST_F(Help, DoesNotCountAsAWindowThatKeepsTheProgramRunning)
{
    ShowHelp(nullptr, HelpTopic::Contents);
    ASSERT_TRUE(OpenViewer());
    // Qt ends the program when the last window with this attribute closes, so an open help window
    // must not carry it.
    EXPECT_FALSE(OpenViewer()->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(Help, AMissingFileIsReportedByName)
{
    ScriptedDesktop desktop;
    const FailingSystem system(0, FailingSystem::Failure::ForGood);

    // The qualified name calls the implementation in Desktop itself, even where ScriptedDesktop
    // overrides it. The box it shows is still caught by the script.
    desktop.Desktop::ShowHelp(nullptr, HelpTopic::Contents);

    EXPECT_THAT(desktop.TakeTexts(), ElementsAre(AllOf(HasSubstr(HelpFile::Location()), HasSubstr("missing"))));
    EXPECT_FALSE(OpenViewer());
}
