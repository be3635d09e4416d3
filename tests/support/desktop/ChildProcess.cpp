#include "tests/support/desktop/ChildProcess.h"

#include "platform/ui/TextConversion.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <thread>

namespace {

constexpr std::chrono::milliseconds Patience{60'000};

QStringList ToStringList(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << FromPath(text);
    return list;
}

} // namespace

ChildProcess::ChildProcess(const CommandLine& command, const Environment& environment, const Path& folder)
    : Process(std::make_unique<QProcess>())
{
    const QStringList words = ToStringList(command);
    Process->setEnvironment(ToStringList(environment));
    Process->setWorkingDirectory(FromPath(folder));
    Process->setStandardInputFile(QProcess::nullDevice());
    Process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    Process->start(words.first(), words.mid(1));
    if (!Process->waitForStarted(Patience.count()))
        Errors_ = "Cannot start " + command.front() + ": " + Process->errorString().toStdString();
}

ChildProcess::~ChildProcess()
{
    Kill();
}

pid_t ChildProcess::Id() const
{
    return static_cast<pid_t>(Process->processId());
}

bool ChildProcess::IsRunning()
{
    // There is no event loop, so this is where Qt reads the pipes and learns of the end.
    Process->waitForFinished(0);
    return Process->state() != QProcess::NotRunning;
}

bool ChildProcess::HasSucceeded()
{
    return !IsRunning() && Process->error() != QProcess::FailedToStart && Process->exitStatus() == QProcess::NormalExit
           && Process->exitCode() == EXIT_SUCCESS;
}

const std::string& ChildProcess::Output()
{
    IsRunning();
    return Output_ += Process->readAllStandardOutput().toStdString();
}

const std::string& ChildProcess::Errors()
{
    IsRunning();
    return Errors_ += Process->readAllStandardError().toStdString();
}

bool ChildProcess::WaitForEnd()
{
    return !IsRunning() || Process->waitForFinished(Patience.count());
}

void ChildProcess::Kill()
{
    Process->kill();
    std::ignore = WaitForEnd();
}

void ChildProcess::Terminate()
{
    Process->terminate();
}

bool Eventually(const std::function<bool()>& condition, std::chrono::microseconds pause)
{
    return Within(Patience, condition, pause);
}

bool Within(std::chrono::milliseconds time, const std::function<bool()>& condition, std::chrono::microseconds pause)
{
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}
