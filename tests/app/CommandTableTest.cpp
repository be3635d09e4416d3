/*
 * Checks the commands of the menu bar in a running program: which are enabled, whether the bars
 * stay usable in a narrow window, and what help the commands lead to. The lists of commands come
 * from walking the live menus rather than from a copy kept here. Their state is read from the
 * actions at the moment of the call, so a test first brings the program into the state that it
 * wants to look at.
 */
#include "platform/ui/Color.h"
#include "platform/ui/ModalCover.h"
#include "tests/app/AppTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// Goes depth first, so the commands come out in menu order. An action that opens a submenu is
// replaced by the submenu's contents. Every other action but a separator must carry its command as
// data: one without any would count as command 0.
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
        // Erasing keeps the order of the rest, so callers may compare the result with a list in
        // menu order.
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
    // The popup, the dialog and the preview are looked for one after the other, not as
    // alternatives, so one call can close all three.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        // The buttons are clicked before the dialog closes, while they are still there to click.
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->text() == "Help" || button->text() == "Details...")
                button->click();
        }
        dialog->close();
    }
    // The preview is a part of the window and no modal dialog of Qt's, so it has to be asked for
    // separately.
    if (ModalCover* preview = ModalCover::Running())
        preview->done(0);
}

} // namespace

TEST_F(CommandTable, WithoutACalendarOnlyWhatNeedsNoneIsEnabled)
{
    using enum Command;
    Start();
    // The match is exact but for the order: a further enabled command fails it just as a missing
    // one does.
    EXPECT_THAT(CommandsThatAre(true), UnorderedElementsAre(FileNew, FileOpen, Exit, ProgramSettings, ShareCalendars,
                                                            HelpContents, HelpUsingHelp, HelpAbout));
}

TEST_F(CommandTable, TheDateCommandsFollowTheView)
{
    using enum Command;
    // Each view comes with the commands it disables, in menu order, since the vectors are compared
    // element by element. An empty list means that every command is enabled. Today is the command
    // here, and hides the function that other tests call for the date.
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
    // All views run in one program, so a state left over shows up: the five commands that
    // ViewActions disables must be enabled again for ViewMonthly.
    for (const auto& [view, disabled] : cases) {
        Run(view);
        EXPECT_EQ(CommandsThatAre(false), disabled) << HintText(view);
    }
}

TEST_F(CommandTable, TheNarrowestWindowStillShowsEveryMenu)
{
    const auto expectEveryMenuInSight = [&](const char* when) {
        // The layout has to settle before the places of the menus are read.
        QCoreApplication::processEvents();
        const QMenuBar& bar = *App->Frame().menuBar();
        for (QAction* menu : bar.actions()) {
            // An action's geometry is in the menu bar's coordinates, so it is mapped to the
            // frame's before the two are compared.
            const QRect place(bar.mapTo(&App->Frame(), bar.actionGeometry(menu).topLeft()),
                              bar.actionGeometry(menu).size());
            EXPECT_TRUE(menu->isSeparator() || App->Frame().rect().contains(place))
                << when << ": " << menu->text().toStdString();
        }
        // Qt shows this button when some menus have no room in the bar.
        EXPECT_FALSE(bar.findChild<QAbstractButton*>()->isVisible()) << when;
    };

    // Stored before the start, so that the first check sees the window as it opens, before any
    // resize.
    SetSetting("Window", "X", "10");
    SetSetting("Window", "Y", "10");
    SetSetting("Window", "CX", "300");
    SetSetting("Window", "CY", "400");
    Start();
    expectEveryMenuInSight("as stored");
    // A resize stops at the window's minimum size, so a width of 1 asks for the narrowest window
    // there can be.
    for (const int width : {600, 500, 1}) {
        App->Frame().resize(width, 400);
        expectEveryMenuInSight("resized");
    }
}

// Where the window is too narrow for the buttons of its bars, each bar keeps the rest behind a button at its end. That
// button's arrows stand out from the bar in a dark palette as in a light one: behind them are Start and End.
TEST_F(CommandTable, TheButtonForTheButtonsThatHaveNoRoomShowsInEveryPalette)
{
    // The palette belongs to the whole application, so the old one is kept to be put back at the
    // end.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    // A color is set for one group at a time, and a widget is drawn with the group that fits its
    // state, so all three are needed.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(0x20, 0x23, 0x26));
        dark.setColor(group, QPalette::Button, QColor(0x29, 0x2c, 0x30));
        dark.setColor(group, QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
        dark.setColor(group, QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    }
    const auto toColor = [](QRgb pixel) {
        return Color{static_cast<uint8_t>(qRed(pixel)), static_cast<uint8_t>(qGreen(pixel)),
                     static_cast<uint8_t>(qBlue(pixel))};
    };

    Start();
    App->Frame().resize(1, 400);
    for (const auto& [name, palette] : {std::pair("light", light), std::pair("dark", dark)}) {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
        const QList<QToolBar*> bars = App->Frame().findChildren<QToolBar*>();
        ASSERT_EQ(bars.size(), 2);
        for (QToolBar* bar : bars) {
            // The name is the one that Qt itself gives to the extension button of a tool bar.
            auto* more = bar->findChild<QToolButton*>("qt_toolbar_ext_button", Qt::FindDirectChildrenOnly);
            ASSERT_TRUE(more && more->isVisible()) << name;
            const QImage face = more->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The corner pixel stands for the button's background, which every other pixel is
            // measured against.
            const Color ground = toColor(face.pixel(0, 0));
            // The best pixel decides, so the blended pixels at the edges of the arrows do no harm.
            // A face of one color stays at 1 and fails.
            double best = 1;
            for (int y = 0; y < face.height(); ++y) {
                for (int x = 0; x < face.width(); ++x)
                    best = std::max(best, Contrast(toColor(face.pixel(x, y)), ground));
            }
            EXPECT_GE(best, 3.0) << name;
        }
    }
    QApplication::setPalette(light);
}

TEST_F(CommandTable, AViewsHintComesOnceAndOverTheNewView)
{
    StartWithHints();
    // The handler runs while the hint is up, so finding the week's title there proves that the
    // view changed first.
    Run(Command::ViewWeekly, [&](QWidget& hint) {
        EXPECT_THAT(Shown(), Contains("Week of 10 March"));
        ClickButton(hint, "Details...");
        ClickButton(hint, "Close");
    });
    Run(Command::ViewWeekly);
    // The one topic comes from the click on Details... in the first run.
    EXPECT_THAT(User.Topics, ElementsAre(HelpTopic::WeeklyCalendar));
}

TEST_F(CommandTable, EveryCommandRunsAndTogetherTheyReachEveryHelpTopic)
{
    StartWithHints();
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, AskForHelpAndLeave);
    // An interval of 0 fires whenever the event loop is idle, also in the loop that a dialog runs
    // while Run waits for it. Without the timer nobody would close that dialog.
    user.start(0);

    std::vector<Command> commands = MenuCommands();
    // A command added to the menus or taken from them has to be counted here, and its help topic
    // considered below.
    ASSERT_EQ(commands.size(), 37);
    // Exit would end the program before the remaining commands had their turn.
    std::erase(commands, Command::Exit);
    for (const Command command : commands) {
        // Set anew for each command, so that an answer left unused by one does not reach the next.
        User.Answers = {Answer::No};
        User.Files = {std::nullopt};
        User.PrintChoices = {std::nullopt};
        User.PageSetups = {std::nullopt};
        Run(command);
        // Catches what is still open once Run has returned.
        AskForHelpAndLeave();
        // Every command after the first thus starts from the same view.
        Run(Command::ViewMonthly);
    }

    // The set sorts the topics and drops repeats, so neither the order of the commands nor a topic
    // asked for twice matters.
    std::set<int> topics;
    for (const HelpTopic topic : User.Topics)
        topics.insert(static_cast<int>(topic));
    EXPECT_THAT(topics, ElementsAre(1, 2, 1012, 1016, 1020, 1028, 1037, 1048, 1049, 1050, 1051, 1060, 1061, 1064, 1066,
                                    1067, 1068, 1069, 1070));
}
