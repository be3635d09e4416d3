/*
 * Turns the numbers of messages and commands into the English words that the user reads. Two
 * constant tables pair an identifier with its text, and one search serves both, so the three
 * public functions differ in the table they pass and in what they make of a missing row. Nothing
 * here changes at run time, so the functions can be called in any order and from any thread. The
 * views they hand out point into string literals and stay valid for the whole run.
 */
#include "resources/Texts.h"

#include <algorithm>
#include <utility>

namespace {

// The order of the rows is free, because the search compares identifiers and not positions; if an
// identifier stood here twice, the first row would win. TextId::None is the one declared value
// without a row. Long texts are split into adjacent literals that the language joins without a
// gap, so the blank between two pieces has to be typed, as after "delete the old file.  ". Two
// texts, LastFileMissing and SharedFilesUnread, contain a %s that is handed out as it stands and
// that the caller must fill. Limits named in a text, such as 0 to 365 days, are only words here
// and must agree with the code that checks the input.
constexpr std::pair<TextId, std::string_view> Texts[] = {
    {TextId::CalendarDayTip,
     "Click right mouse button to add new tasks to your calendar, or to Zoom in on the selected day."},
    {TextId::ItemTip, "Click right button to edit or delete the selected item."},
    {TextId::PhaseTip, "Click right mouse button to edit or delete the selected Phase."},
    {TextId::DateRulerTip, "Click left button and drag to select a range of dates. Click right mouse button to add "
                           "tasks on the selected dates or to Zoom in or out."},
    {TextId::TimelineBarTip, "Click the right button to edit or delete this item. If a Phase is selected, also use the "
                             "right button to Zoom in or add an action with the same dates."},
    {TextId::PlannerGridTip,
     "Click left button and drag to select time range for an Event. Click the right button to add the Event."},
    {TextId::TimeRulerTip,
     "Click left button and drag to select a range of times for zoom. Click right mouse button to zoom in or out."},
    {TextId::ItineraryGridTip,
     "Click left button and drag to select time range for an Event. Click the right button to add the Event."},

    {TextId::FileExists, "The file you specified already exists.  Continuing this operation will delete the old file.  "
                         "Do you want to continue?"},
    {TextId::CreateFailed, "Unable to create the new file you specified."},
    {TextId::FileNotFound, "Unable to find the specified file."},
    {TextId::SectionNotFound, "The requested data table could not be found in the database file."},
    {TextId::OutOfMemory, "Insuffecient memory to perform the requested operation."},
    {TextId::NoSuchTable, "Data Table does not exist."},
    {TextId::ReadFailed, "A file read error occurred.  Unable to complete the requested operation."},
    {TextId::NotACalendar, "The file you selected is not a valid data file for this application."},
    {TextId::WriteFailed, "A file write error occurred.  Unable to complete the requested operation."},
    {TextId::RecordNotFound, "Unable to locate the requested record in the data table."},
    {TextId::TableFull, "Unable to add records to this database.  Data table is full."},
    {TextId::FileInUse, "The file you selected is already open in another copy of Dayloom."},
    {TextId::FileNotWritable,
     "The file you selected cannot be changed.  The file, its folder or its disk may be read-only."},
    {TextId::FileNotReadable, "The file you selected cannot be read.  You may not have permission to read it."},
    {TextId::FileSupplanted,
     "Another file now stands at the name of this calendar, and was left alone.  The change was not written."},
    {TextId::LastFileMissing,
     "The calendar %s was not found.  It may have been moved or renamed, or be on a disk that is not there yet."},
    {TextId::SharedFilesUnread,
     "These shared calendars could not be read.  They stay in the list and are read again at the next start:\n%s"},

    {TextId::NameMissing, "You must specify a name for this Task."},
    {TextId::BadPriorNotice,
     "The requested number of \"Prior Notice\" days is not valid.  It must be between 0 and 365 days."},
    {TextId::BadDay, "The day of the month specified is not valid."},
    {TextId::BadMonth, "The month specified is not valid."},
    {TextId::BadInterval,
     "The interval between recurring tasks is not valid.  This should be a number in the range of 1 to 999."},
    {TextId::EndTimeBeforeStart, "The ending time you specified is earlier than the starting time."},
    {TextId::BadHour,
     "The hour entered for a time was invalid.  All times should be in the form HH:MM where hour is 0 to 23."},
    {TextId::BadMinute,
     "The minute entered for a time was invalid. All times should be in the form HH:MM where minute is 0 to 59."},
    {TextId::BadTimeFormat, "A time was entered in an invalid format.  All times should be in the form HH:MM. Military "
                            "time (i.e. 20:30, vice 8:30) is permitted."},
    {TextId::BadYear, "The year specified is not valid.  It must have two digits."},
    {TextId::NoWeekdayChosen, "No day of the week is chosen.  Choose at least one day on which the task recurs."},
    {TextId::NoWeekChosen, "No week of the month is chosen.  Choose at least one week in which the task recurs."},
    {TextId::NoMonthChosen, "No month is chosen.  Choose at least one month in which the task recurs."},
    {TextId::RecurrenceEndsBeforeStart,
     "The ending date of the recurrence is before the task's date.  It must be on or after the day the task begins."},
    {TextId::NoRecurrenceDay, "The task would recur on no day from its date to the ending date.  Choose a later "
                              "ending date or other days."},
    {TextId::EndDateBeforeStart, "The ending date in the range you specified was prior to the starting date.  The "
                                 "start date must be at least one day before the end date."},
};

// A row holds one line break at most: the part before it is for the status bar and the part after
// it for the balloon. FileNew, for example, splits into "Creates a new Dayloom file" and "New",
// while Exit has no break and so no balloon text. The split is left to the caller, so a second
// break in a row would end up inside the balloon text or be lost, depending on how the caller
// cuts.
constexpr std::pair<Command, std::string_view> Hints[] = {
    {Command::FileNew, "Creates a new Dayloom file\nNew"},
    {Command::FileOpen, "Opens a Dayloom file\nOpen"},
    {Command::FileSave, "Saves the current Dayloom file\nSave"},
    {Command::FilePrintPreview, "Preview printout of a currently displayed view\nPrint preview"},
    {Command::FilePrint, "Print a currently displayed view\nPrint"},
    {Command::CopyToClipboard, "Copy the current view to the Windows Clipboard\nCopy to clipboard"},
    {Command::CopyToMetafile, "Copy the current view to a Windows Metafile image"},
    {Command::CopyToTextFile, "Copy tasks to a comma-delimited text file"},
    {Command::FilePrintSetup, "Setup the print characteristics"},
    {Command::Exit, "Quits Dayloom and prompts to save file"},

    {Command::EditDeadlines, "Add/edit deadlines"},
    {Command::EditEvents, "Add/edit events"},
    {Command::EditAnniversaries, "Add/edit anniversaries"},
    {Command::EditPhases, "Add/edit multi-day phases"},
    {Command::EditActions, "Add/edit action list items"},
    {Command::AssigneeList, "Edit or delete previously entered Assignee names\nEdit assignees"},
    {Command::Search, "Search open and shared files for a task\nSearch"},
    {Command::Filter, "Change filter settings\nFilter"},
    {Command::DeletePastDue, "Delete all tasks that are already past due"},

    {Command::ViewMonthly, "View monthly calendar\nView month"},
    {Command::ViewWeekly, "View weekly calendar\nView week"},
    {Command::ViewDaily, "View itinerary for selected day\nView day"},
    {Command::ViewTimeline, "View Timeline without assignee names\nView timeline"},
    {Command::ViewTimelineAssignees, "View Timeline with assignee names"},
    {Command::ViewPlanner, "View event planning grid\nView planner"},
    {Command::ViewActions, "View all action items\nView actions"},
    {Command::Next, "Advance screen to next date\nShow next"},
    {Command::Previous, "Backup screen to previous date\nShow last"},
    {Command::Today, "Adjust screen so that today's date is visible\nShow today"},
    {Command::SelectStartDate, "Select the starting date for the view from the popup calendar\nSelect starting date"},
    {Command::SelectEndDate, "Select an ending date for the view from the popup calendar\nSelect ending date"},

    {Command::ProgramSettings, "Allows customization of program settings\nProgram settings"},
    {Command::FileSettings, "Allows customization of the Calendar, Timeline, and Daily Itinerary views\nFile settings"},
    {Command::ShareCalendars, "View shared calendar files\nShare calendars"},

    {Command::HelpContents, "Display on-line help contents topic\nHelp"},
    {Command::HelpUsingHelp, "Display on-line help on how to use Windows Help"},
    {Command::HelpAbout, "Information about Dayloom"},
};

// Taking the table as a reference to an array keeps its length in the type, which the range search
// and std::end need; a plain pointer would not compile here. Id is deduced from the table and from
// the argument alike, so looking up a Command in the table of TextId rows is a compile error and
// not a silent miss.
template<class Id, size_t count>
std::string_view Find(const std::pair<Id, std::string_view> (&table)[count], Id id)
{
    // The projection makes the search compare only the first member of each pair, yet the result
    // points to the whole pair, so the text is at hand without a second lookup.
    const auto* entry = std::ranges::find(table, id, &std::pair<Id, std::string_view>::first);
    // The end pointer stands for "no such row" and must not be dereferenced. The view returned
    // instead has length zero and a null data pointer, so callers should test empty() before they
    // pass data() on as a C string.
    return entry == std::end(table) ? std::string_view() : entry->second;
}

} // namespace

// Returns the literal itself without copying it. BadDay, for example, gives "The day of the month
// specified is not valid.", and None gives an empty view. A text that was found is followed by the
// literal's closing zero, so its data() can serve as a C string or a format.
std::string_view LoadText(TextId id)
{
    return Find(Texts, id);
}

// Returns a string of its own and not a view, because the fallback is put together on the spot and
// has no lasting storage to point to.
std::string ErrorText(TextId id)
{
    const std::string_view text = LoadText(id);
    // Emptiness is the only sign of a missing row, so a row with an empty text would be reported
    // by its number as well. None becomes "Error: code # 0", and a value cast from 10105, which no
    // row has, becomes "Error: code # 10105". The cast is needed because a scoped enumeration does
    // not convert to a number by itself.
    return text.empty() ? "Error: code # " + std::to_string(static_cast<int>(id)) : std::string(text);
}

// The result still holds both parts in one view. A command without a row gives an empty view and
// no error, so a caller can ask about a command before knowing whether it has a hint.
std::string_view HintText(Command command)
{
    return Find(Hints, command);
}
