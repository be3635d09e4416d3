#pragma once

#include "app/DlApp.h"
#include "app/SDIDecFrame.h"
#include "tests/support/plain/Sandbox.h"
#include "tests/support/plain/Tasks.h"
#include "tests/support/ui/ScriptedDesktop.h"
#include "tests/support/ui/Widgets.h"
#include "views/core/CView.h"
#include "views/core/CalendarContainer.h"

#include <QAction>
#include <QCoreApplication>

#include <gmock/gmock.h>

// The whole program, with its settings and calendars in a folder of its own, on Friday 15 March 1996 at 9:00. Hints,
// balloons and the welcome dialog are off.
class AppTest : public testing::Test {
protected:
    AppTest();

    void Start();
    // Starts with these tasks in Calendar, as the file last open.
    void StartWith(const std::vector<AssignedTask>& tasks);
    // False when the program refuses to close.
    bool Exit();
    void Restart();

    // As a menu item or a button does. Whatever the command posts has been handled on return.
    void Run(Command command);
    // For a command that opens a dialog.
    void Run(Command command, const std::function<void(QWidget& dialog)>& work);
    void SetSetting(std::string_view section, std::string_view key, const std::string& value) const;

    QString Caption() const { return App->Frame().windowTitle(); }
    // Every text that the current view draws.
    std::vector<std::string> Shown() const;
    // The descriptions of the tasks in a file.
    static std::vector<std::string> StoredIn(const Path& calendar);

    FixedClock Now{{1996, 3, 15, 9}};
    ScriptedDesktop User;
    TempDirectory Directory;
    const Path Settings = Directory / "dayloom.ini";
    const Path Calendar = Directory / "work.dlm";
    std::optional<TdlApp> App;
};
