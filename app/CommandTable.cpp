/*
 * Ties each command to its menu text, handler, enabler and hints in one table, and drives the
 * commands from it. MakeActions turns the rows into actions, a triggered action goes through Run,
 * and EnableCommands puts the question of each row's enabler again. MakeActions has to come first,
 * because Action looks the command up with at, which throws for a command that has no action yet.
 */
#include "app/DlApp.h"
#include "app/SDIDecFrame.h"
#include "views/core/CalendarContainer.h"

#include <QAction>

// The order of the rows is only for reading: what the user sees is ordered by the menu and button
// lists. A command named in those lists needs a row here, or their lookup of its action throws.
std::span<const TdlApp::CommandRow> TdlApp::CommandTable()
{
    // Short names keep a row on one line. A null enabler means that the command is enabled
    // whatever is open.
    constexpr auto always = nullptr;
    constexpr auto file = &TdlApp::CeFileOpen;
    constexpr auto view = &TdlApp::CeViewShown;
    constexpr auto dates = &TdlApp::CeNavigate;
    constexpr auto range = &TdlApp::CeSelectEndDate;

    // New shows its own hint, between the save prompt and the file dialog.
    static constexpr CommandRow table[] = {
        {Command::FileNew, "&New", &TdlApp::CmFileNew, always},
        {Command::FileOpen, "&Open...", &TdlApp::CmFileOpen, always},
        {Command::FileSave, "&Save", &TdlApp::CmFileSave, file},
        {Command::FilePrintPreview, "Print Pre&view", &TdlApp::CmFilePrintPreview, view, Hint::Printing},
        {Command::FilePrint, "&Print...", &TdlApp::CmFilePrint, view, Hint::Printing},
        {Command::CopyToClipboard, "Copy To &Clipboard", &TdlApp::CmCopyToClipboard, view, Hint::None, Hint::Clipboard},
        {Command::CopyToMetafile, "Copy To &Metafile", &TdlApp::CmCopyToMetafile, view},
        {Command::CopyToTextFile, "Copy To &Textfile", &TdlApp::CmCopyToTextFile, view},
        {Command::FilePrintSetup, "P&rint Setup...", &TdlApp::CmFilePrintSetup, view},
        {Command::Exit, "E&xit\tAlt+F4", &TdlApp::CmExit, always},

        {Command::EditDeadlines, "&Deadlines...", &TdlApp::CmEditDeadlines, file, Hint::EditingTasks},
        {Command::EditEvents, "&Events...", &TdlApp::CmEditEvents, file, Hint::EditingTasks},
        {Command::EditAnniversaries, "&Anniversaries...", &TdlApp::CmEditAnniversaries, file, Hint::EditingTasks},
        {Command::EditPhases, "&Phases...", &TdlApp::CmEditPhases, file, Hint::EditingTasks},
        {Command::EditActions, "Action &List...", &TdlApp::CmEditActions, file, Hint::EditingTasks},
        {Command::AssigneeList, "Ass&ignee List", &TdlApp::CmAssigneeList, file},
        {Command::Search, "&Search...", &TdlApp::CmSearch, file},
        {Command::Filter, "&Filter...", &TdlApp::CmFilter, file, Hint::Filter},
        {Command::DeletePastDue, "Dele&te Past Due", &TdlApp::CmDeletePastDue, file, Hint::DeletePastDue},

        {Command::ViewMonthly, "&Monthly Calendar", &TdlApp::CmViewMonthly, file, Hint::None, Hint::Monthly},
        {Command::ViewWeekly, "&Weekly Calendar", &TdlApp::CmViewWeekly, file, Hint::None, Hint::Weekly},
        {Command::ViewDaily, "&Daily Itinerary", &TdlApp::CmViewDaily, file, Hint::None, Hint::Itinerary},
        {Command::ViewTimeline, "&Exclude Assignees", &TdlApp::CmViewTimeline, file, Hint::None, Hint::Timeline},
        {Command::ViewTimelineAssignees, "&Include Assignees", &TdlApp::CmViewTimelineAssignees, file, Hint::None,
         Hint::Timeline},
        {Command::ViewPlanner, "&Planner", &TdlApp::CmViewPlanner, file, Hint::None, Hint::Planner},
        {Command::ViewActions, "&Action List", &TdlApp::CmViewActions, file},
        {Command::Next, "&Next", &TdlApp::CmNext, dates},
        {Command::Previous, "P&revious", &TdlApp::CmPrevious, dates},
        {Command::Today, "T&oday", &TdlApp::CmToday, dates},
        {Command::SelectStartDate, "Select &Start Date", &TdlApp::CmSelectStartDate, dates, Hint::SelectingDates},
        {Command::SelectEndDate, "Select &End Date", &TdlApp::CmSelectEndDate, range, Hint::SelectingDates},

        {Command::ProgramSettings, "&Program Settings...", &TdlApp::CmProgramSettings, always},
        {Command::FileSettings, "&File Settings...", &TdlApp::CmFileSettings, view, Hint::FileSettings},
        {Command::ShareCalendars, "&Share Calendars...", &TdlApp::CmShareCalendars, always, Hint::SharedCalendars},

        {Command::HelpContents, "&Contents", &TdlApp::CmHelpContents, always},
        {Command::HelpUsingHelp, "&Using Help", &TdlApp::CmHelpUsingHelp, always},
        {Command::HelpAbout, "&About...", &TdlApp::CmHelpAbout, always},
    };
    // The table is static, so the span returned here, and the references to rows that MakeActions
    // keeps in its lambdas, stay valid for the whole run.
    return table;
}

void TdlApp::MakeActions()
{
    for (const CommandRow& command : CommandTable()) {
        auto* action = new QAction(command.MenuText, Frame_.get());
        action->setData(static_cast<int>(command.Id));
        // The action is also the context of the connection, so the connection ends with it. The
        // captured row is a reference, not a copy.
        QObject::connect(action, &QAction::triggered, action, [this, &command] { Run(command); });
        Actions[command.Id] = action;
    }
}

// Hints come on both sides of the handler. Print shows Hint::Printing before its dialog, while
// Monthly Calendar shows Hint::Monthly only once the view has been set.
void TdlApp::Run(const CommandRow& command)
{
    HintHelper.ShowHint(command.HintBefore, Frame_.get());
    (this->*command.Handler)();
    // A handler may have opened a calendar or changed the view, so every command is tested again
    // here and a new handler need not think of it.
    EnableCommands();
    HintHelper.ShowHint(command.HintAfter, Frame_.get());
}

// The first call comes before any calendar is open, so the enablers must cope with that: New has
// no enabler and is enabled, while Save asks CeFileOpen, gets false and is disabled. The test for
// null comes first because calling through a null member pointer is undefined.
void TdlApp::EnableCommands()
{
    for (const CommandRow& command : CommandTable())
        Action(command.Id).setEnabled(!command.Enabler || (this->*command.Enabler)());
}

bool TdlApp::CeFileOpen() const
{
    return CurrentDataBase != nullptr;
}

bool TdlApp::CeViewShown() const
{
    // The container itself must exist by now, which is why InitMainWindow creates it before it
    // first calls EnableCommands.
    return Client->View() != nullptr;
}

bool TdlApp::CeNavigate() const
{
    // The action list is the one kind of view that turns off Next, Previous, Today and Select
    // Start Date. The kind alone would not do, since the container can be asked for it with no
    // view on show.
    return CeViewShown() && Client->CurrentKind() != ViewKind::ActionList;
}

bool TdlApp::CeSelectEndDate() const
{
    return Client->CanSelectRange();
}
