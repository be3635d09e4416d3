/*
 * Carries out the menu and button commands, mostly by passing each one on to the container, a
 * dialog or the view on show. Run calls the handlers through the command table and sets the
 * enabled state afterwards, so the handlers here leave that alone. Where a dialog may have changed
 * tasks, assignees or shared files, the handler puts things in order once it returns: the task
 * index first, then the file node or the selection, and the views last.
 */
#include "app/DlApp.h"
#include "app/SDIDecFrame.h"
#include "app/bars/TipControlBar.h"
#include "app/hints/AboutBox.h"
#include "dialogs/controls/DatePopup.h"
#include "dialogs/lists/AssigneeDlg.h"
#include "dialogs/lists/SearchDlg.h"
#include "dialogs/lists/SharedCalDlg.h"
#include "dialogs/lists/ViewFilterDlg.h"
#include "dialogs/settings/SysPrefsEditor.h"
#include "dialogs/settings/ViewPrefsEditor.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextConversion.h"
#include "platform/ui/WaitCursor.h"
#include "store/schedule/PastDue.h"
#include "views/core/CView.h"
#include "views/core/CalendarContainer.h"
#include "views/output/PreviewWindow.h"

// A handler runs only while its command is enabled, so it may rely on the calendar or the view that the enabler tests.

void TdlApp::CmFilePrint()
{
    Printer.Print(Frame_.get(), *Client->GetPrintout());
}

void TdlApp::CmFilePrintSetup()
{
    Printer.Setup(Frame_.get());
}

void TdlApp::CmFilePrintPreview()
{
    // Declared ahead of the preview, which works on this very object, so that it outlives the
    // window. Printing afterwards does not use it again: CmFilePrint asks the container for a new
    // one.
    const std::unique_ptr<TPrintout> printout = Client->GetPrintout();
    int result = PreviewWindow::Done;
    {
        // The inner block destroys the preview before its result is acted on, so neither printing
        // nor leaving the program starts with that window still alive.
        PreviewWindow preview(Frame_.get(), Printer, *printout);
        result = preview.Exec();
    }
    if (result == PreviewWindow::PrintRequested)
        CmFilePrint();
    else if (result == PreviewWindow::MainWindowClosed)
        CmExit();
}

void TdlApp::CmCopyToClipboard()
{
    Client->CopyToClipboard();
}

void TdlApp::CmCopyToMetafile()
{
    Client->CopyToMetafile();
}

void TdlApp::CmCopyToTextFile()
{
    Client->CopyToTextFile();
}

void TdlApp::CmExit()
{
    // Closing the frame, instead of quitting the application, leaves the decision to CanClose,
    // which the frame was given at start-up and which returns false when the user cancels the save
    // question.
    Frame_->close();
}

void TdlApp::CmEditEvents()
{
    // Events, phases, deadlines and anniversaries share EditTask and differ only in Kind, while
    // action items go through EditActionItem.
    EditTask({.Kind = TaskKind::Event, .Mode = EditMode::FirstRecord});
}

void TdlApp::CmEditPhases()
{
    EditTask({.Kind = TaskKind::Phase, .Mode = EditMode::FirstRecord});
}

void TdlApp::CmEditDeadlines()
{
    EditTask({.Kind = TaskKind::Deadline, .Mode = EditMode::FirstRecord});
}

void TdlApp::CmEditAnniversaries()
{
    EditTask({.Kind = TaskKind::Anniversary, .Mode = EditMode::FirstRecord});
}

void TdlApp::CmEditActions()
{
    EditActionItem({.Kind = TaskKind::ActionItem, .Mode = EditMode::FirstRecord});
}

void TdlApp::CmAssigneeList()
{
    TAssigneeDlg dialog(*CurrentDataBase, Frame_.get());
    RunModal(dialog);

    // All of this runs whatever the dialog returned. It was given the database itself, so the
    // index and the file node, both filled from that database, may be out of date.
    const WaitCursor wait;
    RebuildTaskIndex();
    RefreshOwnFileNode();
    Client->RefreshViews();
}

void TdlApp::CmSearch()
{
    SearchForTask(*this, Frame_.get());
}

void TdlApp::CmFilter()
{
    EditFilter(Client->Prefs(), Client->SharedCalendar, *this, Frame_.get());
    // A view that was laid out behind the dialog shows choices that Cancel has taken back.
    Client->RefreshViews();
}

void TdlApp::CmDeletePastDue()
{
    // The same value goes into the question and the deletion, so the day that the user agreed to
    // is the day used, even if midnight passes while the box is open.
    const TJulianDate today;
    const std::string question =
        "This operation will delete all past due tasks from your Dayloom file (all tasks before " + today.FormatLong()
        + "). Are you sure you want to continue?";
    // Any answer but Yes leaves the calendar untouched.
    if (ShowMessage(Frame_.get(), {"Caution", FromCalendarText(question), BoxIcon::None, BoxButtons::YesNoCancel})
        != Answer::Yes)
        return;

    const WaitCursor wait;
    DeletePastDue(*CurrentDataBase, today.Julian());
    // The rebuild comes before ForgetLostSelection, which looks the selected task up and could
    // otherwise still find one that has just been deleted.
    RebuildTaskIndex();
    ForgetLostSelection();
    Client->RefreshViews();
}

void TdlApp::CmViewMonthly()
{
    Client->SetView(ViewKind::Monthly);
}

void TdlApp::CmViewWeekly()
{
    Client->SetView(ViewKind::Weekly);
}

void TdlApp::CmViewDaily()
{
    Client->SetView(ViewKind::Itinerary);
}

void TdlApp::CmViewTimeline()
{
    Client->SetView(ViewKind::Timeline);
}

void TdlApp::CmViewTimelineAssignees()
{
    Client->SetView(ViewKind::TimelineByAssignee);
}

void TdlApp::CmViewPlanner()
{
    Client->SetView(ViewKind::Planner);
}

void TdlApp::CmViewActions()
{
    Client->SetView(ViewKind::ActionList);
}

void TdlApp::CmNext()
{
    Client->View()->ShowNext();
}

void TdlApp::CmPrevious()
{
    Client->View()->ShowPrevious();
}

void TdlApp::CmToday()
{
    Client->View()->ShowDate(TJulianDate());
}

void TdlApp::CmSelectStartDate()
{
    // While the container has no range to give, the popup opens on the start of a default
    // DateRange.
    ShowDatePopup(Command::SelectStartDate, Client->GetRange().value_or(DateRange()).Start);
}

void TdlApp::CmSelectEndDate()
{
    ShowDatePopup(Command::SelectEndDate, Client->GetRange().value_or(DateRange()).End);
}

void TdlApp::ShowDatePopup(Command button, DayNumber day)
{
    const QRect place = DateBar->actionGeometry(&Action(button));
    // The popup hangs from the button's lower left corner. A button at x 120, y 2 with height 24
    // gives the point (120, 26) in the bar, which is then mapped to the screen. QRect::bottom()
    // would give 25, one short.
    const QPoint anchor = DateBar->mapToGlobal(QPoint(place.x(), place.y() + place.height()));
    auto* popup = new TDatePopup(Frame_.get(), *this, button, day, anchor);
    popup->KeepClicksIn({DateBar->mapToGlobal(place.topLeft()), place.size()});
    popup->show();
}

void TdlApp::CmProgramSettings()
{
    EditProgramSettings(SysPrefs, *this, Frame_.get());
}

void TdlApp::CmFileSettings()
{
    EditFileSettings(Client->Prefs(), *this, Frame_.get());
}

void TdlApp::CmShareCalendars()
{
    EditSharedFiles(Client->SharedCalendar, Frame_.get());

    const WaitCursor wait;
    // Loading adds to this index file by file, so without the Clear a calendar that stays shared
    // would be in it twice. The user's own tasks have their own index and are left alone.
    Indexes.SharedTasks.Clear();
    LoadSharedCalendars(Client->SharedCalendar.SharedFiles());
    // The selected task may belong to a calendar that is no longer shared.
    ForgetLostSelection();
    Client->RefreshViews();
}

void TdlApp::CmHelpContents()
{
    ShowHelp(Frame_.get(), HelpTopic::Contents);
}

void TdlApp::CmHelpUsingHelp()
{
    ShowHelp(Frame_.get(), HelpTopic::UsingHelp);
}

void TdlApp::CmHelpAbout()
{
    ShowAboutBox(Frame_.get());
}
