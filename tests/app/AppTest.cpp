/*
 * Drives the whole program for tests: writes settings and calendars, starts it, triggers its
 * commands and reads back what it draws or stores. The settings file must be written before Start,
 * and commands need a running App. Restart goes through Exit, so changes survive only if the
 * program stored them.
 */
#include "tests/app/AppTest.h"

#include "platform/os/Profile.h"
#include "tests/support/ui/RecordingCanvas.h"

AppTest::AppTest()
{
    const std::string alarmsAndSaveOnExit = "6";
    // 6 is 0x02 + 0x04 in the Switches table of TSysPrefs.
    SetSetting("Prefs", "Settings", alarmsAndSaveOnExit);
}

void AppTest::Start()
{
    App.emplace(Settings).InitInstance();
    ShowAndActivate(App->Frame());
}

void AppTest::StartWith(const std::vector<AssignedTask>& tasks)
{
    WriteCalendar(Calendar, tasks);
    SetSetting("DBObject", "FileName", Calendar);
    Start();
}

bool AppTest::Exit()
{
    Run(Command::Exit);
    // A refused exit leaves the window visible, and App stays usable.
    if (!App->Frame().isVisible())
        App.reset();
    return !App;
}

void AppTest::Restart()
{
    ASSERT_TRUE(Exit());
    Start();
}

void AppTest::Run(Command command)
{
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(App->Action(command).isEnabled()) << App->Action(command).text().toStdString();
    App->Action(command).trigger();
    QCoreApplication::sendPostedEvents();
}

void AppTest::Run(Command command, const std::function<void(QWidget& dialog)>& work)
{
    WithModal([&] { Run(command); }, work);
    ShowAndActivate(App->Frame());
}

void AppTest::SetSetting(std::string_view section, std::string_view key, const std::string& value) const
{
    Profile settings(Settings);
    settings.Set(section, key, value);
    ASSERT_TRUE(settings.Save());
}

std::vector<std::string> AppTest::Shown() const
{
    RecordingCanvas canvas;
    // Without a view the list is empty.
    if (const TCView* view = App->Container().View())
        view->Paint(canvas);
    return canvas.Strings();
}

std::vector<std::string> AppTest::StoredIn(const Path& calendar)
{
    std::vector<std::string> descriptions;
    for (const AssignedTask& stored : ReadCalendar(calendar))
        descriptions.push_back(stored.Task.Description);
    return descriptions;
}
