/*
 * Holds the texts of the hints in a constant table and looks one up by its Hint. Each entry ties a
 * hint to the help topic on the same subject and to one or two paragraphs of text. FindHint hands
 * out a pointer into the table itself, so nothing is copied or allocated, and a hint that has no
 * entry gives a null pointer. A new hint therefore needs an entry here before FindHint can return
 * anything for it.
 */
#include "app/hints/Hint.h"

#include <algorithm>

namespace {

// The second paragraph of both the Monthly and the Weekly hint, kept once so that the two cannot
// drift apart. A change here shows in both, so the wording has to suit either view. It stands
// before the table because the table's initializer uses it, and it has to stay constexpr because
// the table is.
constexpr std::string_view ZoomingIntoADay =
    "To zoom in on the contents of any date, just double click the box for that date.  The popup window displays a "
    "schedule for the selected day.  Click on another day on the calendar to display its schedule.  Also, you can "
    "click any item in the popup window to edit or delete it.";

// The adjacent string pieces of a paragraph are joined as they stand, so each piece but the last
// needs its own space at the end. Only a comma separates the first paragraph from the second: if
// it were lost between two literals, the code would still compile, but both would run together as
// one paragraph. The second may be left out, as for NewFile, FileSettings and Filter, and then
// keeps its default value. Menu names, button names and figures such as the 49 days are plain
// words here; nothing updates them when the program changes.
constexpr HintContent Contents[] = {
    {Hint::NewFile, HelpTopic::NewFile,
     "Dayloom requires that you name a new file when it is created.  This prevents loss of data if your computer "
     "powers down while editing a file."},
    {Hint::Printing, HelpTopic::Printing,
     "Dayloom produces \"What You See Is What You Get\" (WYSIWYG) output.  To create the perfect printout, use the "
     "View and Options menus to create the output you want on the screen first.  All atributes of the screen, "
     "including colors, are transferred to the printout.",
     "You can also use the File...Print Preview menu selection to see how the image will look when expanded to the "
     "size of the printed page.  To change the print margins, use the Options...Program Settings menu selection."},
    {Hint::Clipboard, HelpTopic::Clipboard,
     "Any screen view created in Dayloom can be instantly transferred to the clipboard as a Windows Metafile "
     "image.  Once on the clipboard, the images can be pasted into your favorite word processor or presentation "
     "program.  You can also attach or paste them to E-mail messages.",
     "The clipboard images include the same level of detail and color scheme seen on the screen.  They are also "
     "resizeable (if the application you are pasting to supports it)."},
    {Hint::EditingTasks, HelpTopic::EditingTasks,
     "Use the Edit window to view all the tasks previously entered.  You can also delete old tasks and create new "
     "ones.  If you just want to make changes to a task, an easier way is to locate it on a view (the Timeline and "
     "Daily Itinerary work best), then double-click it with the mouse.",
     "This will bring up the Edit window with the selected task already displayed.  Make your changes, then press "
     "ENTER to save.  Press the ESC key to close the Edit window."},
    {Hint::DeletePastDue, HelpTopic::DeletePastDue,
     "The Delete Past Due menu option will delete all tasks that have occurred prior to today's date.  You should "
     "do this periodically to prevent your calendar files from being overloaded with information you no longer need.",
     "Any recurring tasks that you have set up will continue to propagate out to future occurrences, but past "
     "occurrences will be deleted."},
    {Hint::Monthly, HelpTopic::MonthlyCalendar,
     "The Monthly calendar view is very flexible in that it can be used to show from 2 to 49 days of events.  The "
     "default display is one month.  However, you can use the \"Start\" and \"End\" buttons on the toolbar to "
     "select dates up to 49 days apart.",
     ZoomingIntoADay},
    {Hint::Weekly, HelpTopic::WeeklyCalendar,
     "The weekly calendar can be viewed in either a 2-column (Vertical) or 7-column (Horizontal) orientation.  To "
     "change the orientation, select Options...File Settings from the menu, and change the Weekly Calendar "
     "Orientation selection located on the Format tab.",
     ZoomingIntoADay},
    {Hint::Itinerary, HelpTopic::Itinerary,
     "Use the grid at the bottom of the Daily view to quickly enter events.  Just click the name of an assignee, "
     "then click and drag on the grid over a range of times.  Click the right mouse button and select Add Event to "
     "create a new event.  All you need to enter is a description and press RETURN to save.",
     "You can use the grid display to visualize when people or resources are available.  Since all the events are "
     "color-coded, it is easy to tell when a potential assignee is already spoken for."},
    {Hint::Planner, HelpTopic::Planner,
     "Use the planning grid to quickly enter events.  Just click the name of an assignee, then click and drag on "
     "the grid over a range of times.  Click the right mouse button and select Add Event to create a new event.  "
     "All you need to enter is a description and press RETURN to save.",
     "To view the events in an expanded format, select Options...File Settings from the menu and deselect the "
     "checkbox \"Overlap Events on Grid\" on the Format tab.  Also, zooming in on a smaller range of times makes "
     "the grid more readable."},
    {Hint::Timeline, HelpTopic::Timeline,
     "The Timeline view is the best place from which to enter multi-day Phases and Action Items.  Click and drag "
     "the mouse on the timeline at the top of the window to select a range of dates.  Then click the right mouse "
     "button and select Add Phase.  The starting and ending dates are filled in for you.  Just enter a description "
     "and press RETURN to save.",
     "The Timeline supports grouping of related Phases based on their assignees.  Select this mode by choosing "
     "\"View...Timeline...Include Assignees\" from the menu bar."},
    {Hint::FileSettings, HelpTopic::FileSettings,
     "The File Settings menu selection allows you to change a myriad of different options to customize the various "
     "views.  Since Dayloom is a WYSIWYG program, these options are reflected on both the screen and printed "
     "outputs.  All changes made to these settings are specific to the current file and are retained when the file "
     "is saved."},
    {Hint::SharedCalendars, HelpTopic::SharedCalendars,
     "Dayloom lets you view multiple files at once using the Share Calendars option.  Tasks from a Shared Calendar "
     "appear on the screen and printouts, but cannot be edited or deleted.  Use this to overlay other people's "
     "schedules with your own for choosing meeting times, etc.",
     "This feature is also useful for overlaying files of holidays, birthdays, etc. with your current calendar.  "
     "For even more power, use the \"Edit...Filter\" menu item to choose which files and assignees are visible."},
    {Hint::SelectingDates, HelpTopic::SelectingDates,
     "Use the \"Start\" and \"End\" buttons to quickly set the dates visible on the Timeline, Planner, and Month "
     "views.  Use the \"Start\" button only to select a date of interest for the Week or Day views.",
     "You can also use the arrow buttons on the toolbar to move forward or backward in time.  Click the \"Today\" "
     "button to bring today's date into view."},
    {Hint::Filter, HelpTopic::Filter,
     "The Filter Settings dialog box allows you to select exactly which assignees should appear on your calendar.  "
     "Highlight the assignees whose tasks you want to show.  Shared file names also appear in the list and can be "
     "selected or deselected to include or exclude all tasks in that Shared file.  Double-click a filename to show "
     "the assignees that are present in the file."},
};

} // namespace

// The result points into static storage: it stays valid for as long as the program runs, and the
// caller must not delete it. The caller has to test it for null before use, since the compiler
// does not check that every value of Hint has an entry.
const HintContent* FindHint(Hint hint)
{
    // The search compares only the Id of each entry, from the top, and stops at the first match.
    // The order of the entries therefore does not matter, but a second entry with the same Id
    // would not be found. With so few entries a plain walk through the table is enough, and it
    // needs no sorting to be kept up.
    const HintContent* content = std::ranges::find(Contents, hint, &HintContent::Id);
    // Contents is an array, so the search gives a plain pointer. When nothing matches, it points
    // one past the last entry, where there is no content to read; it is turned into null so that
    // callers need not know where the table ends.
    return content == std::end(Contents) ? nullptr : content;
}
