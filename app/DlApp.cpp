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
#include "views/core/CalendarContainer.h"

#include <QApplication>

TdlApp::TdlApp(const Path& settingsFile)
    : SysPrefs(settingsFile)
{
    InitMainWindow();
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

void TdlApp::OpenFirstCalendar()
{
    const Path lastFile = TDataBase::LastFileName(SysPrefs.FileName);
    int choice = TWelcomeDlg::Reopen;
    if (SysPrefs.WelcomeDialog) {
        // The welcome dialog is centred on the window, wherever the desktop puts it.
        AwaitPlacement(*Frame_);
        TWelcomeDlg welcome(Frame_.get(), SysPrefs, lastFile);
        choice = RunModal(welcome);
    }

    if (choice == TWelcomeDlg::CreateNew)
        CmFileNew();
    else if (choice == TWelcomeDlg::OpenExisting)
        CmFileOpen();
    else if (choice == TWelcomeDlg::Reopen && !lastFile.empty())
        PathExists(lastFile) ? OpenCurrentCalendar(lastFile) : NewCalendar(lastFile);
}

void TdlApp::OpenRememberedSharedCalendars()
{
    const std::vector<Path> paths = Client->SharedCalendar.RememberedFiles();
    for (const Path& path : paths) {
        if (const std::optional<FileId> file = Client->SharedCalendar.OpenSharedFile(path))
            LoadSharedCalendar(path, *file);
    }
    if (!paths.empty())
        Client->RefreshViews();
}

bool TdlApp::CanClose()
{
    if (!MayLeaveCalendar())
        return false;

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
