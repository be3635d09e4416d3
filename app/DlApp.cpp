#include "app/DlApp.h"

#include "app/MenusAndBars.h"
#include "app/SDIDecFrame.h"
#include "app/WindowPlacement.h"
#include "app/bars/BalloonWindow.h"
#include "app/bars/TipControlBar.h"
#include "app/bars/TipStatusBar.h"
#include "app/hints/WelcomeDlg.h"
#include "dialogs/tasks/EditTask.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Placement.h"
#include "platform/ui/SessionEnd.h"
#include "platform/ui/TextConversion.h"
#include "views/core/CalendarContainer.h"

#include <QApplication>
#include <QTimer>

#include <utility>

namespace {

// How long the end waits, again and again, for the boxes and dialogs that it has closed to return.
constexpr int RetryMilliseconds = 10;

} // namespace

TdlApp::TdlApp(const Path& settingsFile)
    : SysPrefs(settingsFile)
{
    InitMainWindow();
    SessionWatcher = std::make_unique<SessionEndWatcher>(*Frame_, [this](SessionEnd& session) { EndSession(session); });
}

TdlApp::~TdlApp() = default;

void TdlApp::InitMainWindow()
{
    QApplication::setWindowIcon(LoadIcon(Picture::Dayloom));
    Frame_ = std::make_unique<SDIDecFrame>(*this, [this] { return CanClose(); });
    Frame_->setWindowTitle("Dayloom v3.1");
    Client = new TCalendarContainer(*this);
    Frame_->setCentralWidget(Client);

    auto* balloon = new BalloonWindow(Frame_.get());
    StatusBar = new TipStatusBar(*balloon, *this, Frame_.get());
    ToolBar = new TipControlBar(*StatusBar, *balloon, Frame_.get());
    DateBar = new TipControlBar(*StatusBar, *balloon, Frame_.get());
    Frame_->setStatusBar(StatusBar);
    Frame_->addToolBar(ToolBar);
    Frame_->addToolBarBreak();
    Frame_->addToolBar(DateBar);

    MakeActions();
    FillMenuBar(*Frame_->menuBar(), Actions, *StatusBar);
    Frame_->KeepMenusInReach();
    FillToolBar(*ToolBar, Actions);
    FillDateBar(*DateBar, Actions);
    EnableCommands();
    ApplyBalloonSwitch();
}

void TdlApp::InitInstance()
{
    RestorePlacement(*Frame_, SysPrefs.FileName);
    Frame_->show();
    OpenFirstCalendar();
    OpenRememberedSharedCalendars();
}

// A calendar that is not where it was, as on a disk that is not mounted yet, is never replaced by an empty one: the
// user would fill it, and have two calendars of that name once the disk is back.
void TdlApp::OpenFirstCalendar()
{
    Path lastFile = TDataBase::LastFileName(SysPrefs.FileName);
    for (;;) {
        int choice = TWelcomeDlg::Reopen;
        if (SysPrefs.WelcomeDialog) {
            // The welcome dialog is centred on the window, wherever the desktop puts it.
            AwaitPlacement(*Frame_);
            TWelcomeDlg welcome(Frame_.get(), SysPrefs, lastFile);
            choice = RunModal(welcome);
        }

        if (choice == TWelcomeDlg::CreateNew) {
            CmFileNew();
        } else if (choice == TWelcomeDlg::OpenExisting) {
            CmFileOpen();
        } else if (choice == TWelcomeDlg::Reopen && !lastFile.empty()) {
            if (!PathExists(lastFile)) {
                const QString text = FromCalendarText(LoadText(TextId::LastFileMissing));
                ShowMessage(Frame_.get(),
                            {"Error Message", QString(text).replace("%s", FromPath(lastFile)), BoxIcon::Warning});
                lastFile.clear();
                if (SysPrefs.WelcomeDialog)
                    continue;
            } else {
                OpenCurrentCalendar(lastFile);
            }
        }
        return;
    }
}

void TdlApp::OpenRememberedSharedCalendars()
{
    const std::vector<Path> paths = Client->SharedCalendar.RememberedFiles();
    std::vector<const TFileNode*> files;
    for (const Path& path : paths)
        files.push_back(Client->SharedCalendar.FindFile(Client->SharedCalendar.AddSharedFile(path)));
    LoadSharedCalendars(files);
    if (!paths.empty())
        Client->RefreshViews();
}

void TdlApp::EndSession(SessionEnd& session)
{
    if (Unattended)
        return;
    if (session.MayAsk()) {
        // An open editor asks about its record first, as its Close would.
        const bool answered = KeepEveryModalsEntries(true) && MayLeaveCalendar();
        // A signal that came meanwhile ended the program, and the question with it.
        if (!answered && !Unattended)
            session.Cancel();
        session.Release();
        if (!answered)
            return;
        SessionAnswered = true;
        if (!session.EndsNow())
            AwaitTheUser(*Frame_, [this] { SessionAnswered = false; });
    } else if (!SessionAnswered) {
        KeepEntriesUnasked();
    }
    // The session manager ends the program later, once every program has kept its entries. Ending now would end it
    // in a session that was only saved, or whose end another program's user cancelled.
    if (session.EndsNow()) {
        Unattended = true;
        CloseWhenNothingRuns();
    }
}

void TdlApp::KeepEntriesUnasked()
{
    const bool wasUnattended = std::exchange(Unattended, true);
    std::ignore = KeepEveryModalsEntries(false);
    if (CurrentDataBase && !CurrentDataBase->IsSaved())
        std::ignore = SaveCalendar();
    Unattended = wasUnattended;
}

void TdlApp::CloseWhenNothingRuns()
{
    if (OpenModalCount() == 0) {
        Frame_->close();
        return;
    }
    RejectEveryModal();
    QTimer::singleShot(RetryMilliseconds, Frame_.get(), [this] { CloseWhenNothingRuns(); });
}

bool TdlApp::CanClose()
{
    if (Unattended) {
        // The boxes and dialogs that the end closed may have left something to keep.
        if (!SessionAnswered)
            KeepEntriesUnasked();
    } else if (!SessionAnswered && !MayLeaveCalendar()) {
        return false;
    }

    Client->ClosePopupView();
    if (CurrentDataBase)
        CurrentDataBase->Close(SysPrefs.FileName);
    CurrentDataBase.reset();
    QuitHelp();
    SavePlacement(*Frame_, SysPrefs.FileName);
    return true;
}

void TdlApp::ShowDbError(TextId error)
{
    // The desktop would wait for a box that nobody may answer, and then kill the program.
    if (!Unattended)
        ShowError(Frame_.get(), error);
}

void TdlApp::SetStatusText(const QString& text)
{
    StatusBar->SetStatusText(text);
}

void TdlApp::MarkCalendarChanged()
{
    if (CurrentDataBase)
        CurrentDataBase->SetDirty();
}

void TdlApp::EditTask(const TaskTemplate& start)
{
    if (CurrentDataBase)
        ::EditTask(start, *CurrentDataBase, *this, Frame_.get());
}

void TdlApp::EditActionItem(const TaskTemplate& start)
{
    if (CurrentDataBase)
        ::EditActionItem(start, *CurrentDataBase, *this, Frame_.get());
}
