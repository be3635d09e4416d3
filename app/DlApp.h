#pragma once

#include "app/hints/HintHelper.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Printer.h"
#include "store/schedule/AlarmCheck.h"
#include "views/core/ViewHost.h"

#include <map>
#include <span>

class QAction;
class SDIDecFrame;
class SessionEnd;
class SessionEndWatcher;
class TCalendarContainer;
class TFileNode;
class TipControlBar;
class TipStatusBar;

// The application. It owns the settings, the open calendar, the task indexes and the main window, and wires them
// together; the work itself is done in the layers below.
class TdlApp : public ViewHost {
public:
    explicit TdlApp(const Path& settingsFile);
    ~TdlApp() override;

    // Shows the main window, then opens what the user or the settings ask for.
    void InitInstance();
    // The desktop ends the session, or saves it. What was entered is kept as at Exit, asking only where the desktop
    // lets the program ask; where it may not ask, the calendar's pending links and look are saved. The program ends
    // when the session does.
    void EndSession(SessionEnd& session);

    SDIDecFrame& Frame() const { return *Frame_; }
    TCalendarContainer& Container() const { return *Client; }
    QAction& Action(Command command) const { return *Actions.at(command); }

    void Post(const UserMessage& message) override;
    void Send(const UserMessage& message) override;
    void ShowDbError(TextId error) override;
    TaskIndexes& Tasks() override { return Indexes; }
    const TSysPrefs& ProgramSettings() const override { return SysPrefs; }
    void SetStatusText(const QString& text) override;
    void MarkCalendarChanged() override;
    void EditTask(const TaskTemplate& start) override;
    void EditActionItem(const TaskTemplate& start) override;

private:
    // DlApp.cpp: start-up and shutdown.
    void InitMainWindow();
    void OpenFirstCalendar();
    void OpenRememberedSharedCalendars();
    bool CanClose();
    // Without a question, and without a box for what fails: nobody may answer.
    void KeepEntriesUnasked();
    // Once every box and dialog has returned, since each of them may work on the calendar.
    void CloseWhenNothingRuns();

    // CommandTable.cpp
    struct CommandRow {
        Command Id;
        const char* MenuText;
        void (TdlApp::*Handler)();
        bool (TdlApp::*Enabler)() const = nullptr;
        Hint HintBefore = Hint::None;
        Hint HintAfter = Hint::None;
    };
    static std::span<const CommandRow> CommandTable();
    void MakeActions();
    void Run(const CommandRow& command);
    void EnableCommands();
    bool CeFileOpen() const;
    bool CeViewShown() const;
    bool CeNavigate() const;
    bool CeSelectEndDate() const;

    // FileCommands.cpp
    void CmFileNew();
    void CmFileOpen();
    void CmFileSave();
    Answer ConfirmSave();
    [[nodiscard]] bool SaveCalendar();
    [[nodiscard]] bool MayLeaveCalendar();
    void NewCalendar(const Path& path);
    void OpenCurrentCalendar(const Path& path);
    void ShowCalendar(std::unique_ptr<TDataBase> calendar);
    void UpdateCaption();
    void ResetViews();
    void RefreshOwnFileNode();
    void RebuildTaskIndex();
    void ForgetLostSelection();
    [[nodiscard]] bool LoadSharedCalendar(const Path& path, FileId file);
    // Says which could not be read. They keep their place.
    void LoadSharedCalendars(const std::vector<const TFileNode*>& files);

    // CommandHandlers.cpp
    void CmFilePrint();
    void CmFilePrintSetup();
    void CmFilePrintPreview();
    void CmCopyToClipboard();
    void CmCopyToMetafile();
    void CmCopyToTextFile();
    void CmExit();
    void CmEditEvents();
    void CmEditPhases();
    void CmEditDeadlines();
    void CmEditAnniversaries();
    void CmEditActions();
    void CmAssigneeList();
    void CmSearch();
    void CmFilter();
    void CmDeletePastDue();
    void CmViewMonthly();
    void CmViewWeekly();
    void CmViewDaily();
    void CmViewTimeline();
    void CmViewTimelineAssignees();
    void CmViewPlanner();
    void CmViewActions();
    void CmNext();
    void CmPrevious();
    void CmToday();
    void CmSelectStartDate();
    void CmSelectEndDate();
    void CmProgramSettings();
    void CmFileSettings();
    void CmShareCalendars();
    void CmHelpContents();
    void CmHelpUsingHelp();
    void CmHelpAbout();
    void ShowDatePopup(Command button, DayNumber day);

    // MessageHandlers.cpp
    void EvTaskDeleted(RecordId task);
    void EvTaskSaved(RecordId task);
    void EvAlarmTick(int64_t minute);
    void EvAssigneesChanged();
    void EvSettingsChanged();
    void EvDateSelected(Command source, DayNumber day);
    void ApplyBalloonSwitch();

    TSysPrefs SysPrefs;
    THintHelper HintHelper{SysPrefs};
    TaskIndexes Indexes;
    AlarmCheck Alarms;
    TPrinter Printer;
    std::unique_ptr<TDataBase> CurrentDataBase; // Null while no calendar is open.
    // The user answered the question at the session's end and has not worked on since, so the end asks no more.
    bool SessionAnswered = false;
    // Nobody may be asked, as while the program ends for the session.
    bool Unattended = false;
    std::unique_ptr<SessionEndWatcher> SessionWatcher;

    // The frame owns these.
    std::map<Command, QAction*> Actions;
    TCalendarContainer* Client = nullptr;
    TipStatusBar* StatusBar = nullptr;
    TipControlBar* ToolBar = nullptr;
    TipControlBar* DateBar = nullptr;
    std::unique_ptr<SDIDecFrame> Frame_; // Last, so that the windows go before what they show.
};
