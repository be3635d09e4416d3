#include "platform/ui/ModalCover.h"
#include "tests/app/AppTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

void CollectCommands(const QWidget& menu, std::vector<Command>& commands)
{
    for (const QAction* action : menu.actions()) {
        if (action->menu())
            CollectCommands(*action->menu(), commands);
        else if (!action->isSeparator())
            commands.push_back(static_cast<Command>(action->data().toInt()));
    }
}

class CommandTable : public AppTest {
protected:
    std::vector<Command> MenuCommands() const
    {
        std::vector<Command> commands;
        CollectCommands(*App->Frame().menuBar(), commands);
        return commands;
    }

    std::vector<Command> CommandsThatAre(bool enabled) const
    {
        std::vector<Command> commands = MenuCommands();
        std::erase_if(commands, [&](Command command) { return App->Action(command).isEnabled() != enabled; });
        return commands;
    }

    void StartWithHints()
    {
        SetSetting("Prefs", "Settings", "32");
        StartWith({Event("Dentist", Today(), 900)});
    }
};

// Asks any dialog that comes up for its help, and closes it.
void AskForHelpAndLeave()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->text() == "Help" || button->text() == "Details...")
                button->click();
        }
        dialog->close();
    }
    if (ModalCover* preview = ModalCover::Running())
        preview->done(0);
}

} // namespace

TEST_F(CommandTable, WithoutACalendarOnlyWhatNeedsNoneIsEnabled)
{
    using enum Command;
    Start();
    EXPECT_THAT(CommandsThatAre(true), UnorderedElementsAre(FileNew, FileOpen, Exit, ProgramSettings, ShareCalendars,
                                                            HelpContents, HelpUsingHelp, HelpAbout));
}

TEST_F(CommandTable, TheDateCommandsFollowTheView)
{
    using enum Command;
    const std::pair<Command, std::vector<Command>> cases[] = {
        {ViewActions, {Next, Previous, Today, SelectStartDate, SelectEndDate}},
        {ViewMonthly, {}},
        {ViewWeekly, {SelectEndDate}},
        {ViewTimeline, {}},
        {ViewDaily, {SelectEndDate}},
        {ViewTimelineAssignees, {}},
        {ViewPlanner, {}},
    };
    StartWith({});
    for (const auto& [view, disabled] : cases) {
        Run(view);
        EXPECT_EQ(CommandsThatAre(false), disabled) << HintText(view);
    }
}

TEST_F(CommandTable, TheNarrowestWindowStillShowsEveryMenu)
{
    const auto expectEveryMenuInSight = [&](const char* when) {
        QCoreApplication::processEvents();
        const QMenuBar& bar = *App->Frame().menuBar();
        for (QAction* menu : bar.actions()) {
            const QRect place(bar.mapTo(&App->Frame(), bar.actionGeometry(menu).topLeft()),
                              bar.actionGeometry(menu).size());
            EXPECT_TRUE(menu->isSeparator() || App->Frame().rect().contains(place))
                << when << ": " << menu->text().toStdString();
        }
        EXPECT_FALSE(bar.findChild<QAbstractButton*>()->isVisible()) << when;
    };

    SetSetting("Window", "X", "10");
    SetSetting("Window", "Y", "10");
    SetSetting("Window", "CX", "300");
    SetSetting("Window", "CY", "400");
    Start();
    expectEveryMenuInSight("as stored");
    for (const int width : {600, 500, 1}) {
        App->Frame().resize(width, 400);
        expectEveryMenuInSight("resized");
    }
}

TEST_F(CommandTable, AViewsHintComesOnceAndOverTheNewView)
{
    StartWithHints();
    Run(Command::ViewWeekly, [&](QWidget& hint) {
        EXPECT_THAT(Shown(), Contains("Week of 10 March"));
        ClickButton(hint, "Details...");
        ClickButton(hint, "Close");
    });
    Run(Command::ViewWeekly);
    EXPECT_THAT(User.Topics, ElementsAre(HelpTopic::WeeklyCalendar));
}

TEST_F(CommandTable, EveryCommandRunsAndTogetherTheyReachEveryHelpTopic)
{
    StartWithHints();
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, AskForHelpAndLeave);
    user.start(0);

    std::vector<Command> commands = MenuCommands();
    ASSERT_EQ(commands.size(), 37);
    std::erase(commands, Command::Exit);
    for (const Command command : commands) {
        User.Answers = {Answer::No};
        User.Files = {std::nullopt};
        User.PrintChoices = {std::nullopt};
        User.PageSetups = {std::nullopt};
        Run(command);
        AskForHelpAndLeave();
        Run(Command::ViewMonthly);
    }

    std::set<int> topics;
    for (const HelpTopic topic : User.Topics)
        topics.insert(static_cast<int>(topic));
    EXPECT_THAT(topics, ElementsAre(1, 2, 1012, 1016, 1020, 1028, 1037, 1048, 1049, 1050, 1051, 1060, 1061, 1064, 1066,
                                    1067, 1068, 1069, 1070));
}
