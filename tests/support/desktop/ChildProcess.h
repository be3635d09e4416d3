#pragma once

#include "platform/os/File.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QProcess;

using CommandLine = std::vector<std::string>;
// Entries of the form "NAME=value".
using Environment = std::vector<std::string>;

// A program that runs beside this one and never outlives it, not even when this one is killed.
class ChildProcess {
public:
    // The child starts in `folder` and has no variables but those in `environment`.
    ChildProcess(const CommandLine& command, const Environment& environment, const Path& folder);
    ~ChildProcess();

    pid_t Id() const;
    bool IsRunning();
    // Whether it has ended by itself, and with 0.
    bool HasSucceeded();
    // Both give all that it has written so far.
    const std::string& Output();
    const std::string& Errors();

    // False when it is still running after a long time.
    [[nodiscard]] bool WaitForEnd();
    // Ends it as a crash would.
    void Kill();
    // Asks it to end, as a desktop that logs out does: with SIGTERM.
    void Terminate();

private:
    std::unique_ptr<QProcess> Process;
    std::string Output_;
    std::string Errors_;
};

// Asks again and again until the answer is yes. False after a time that even a crowded machine does not need.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition,
                              std::chrono::microseconds pause = std::chrono::milliseconds(20));
// The same within `time`.
[[nodiscard]] bool Within(std::chrono::milliseconds time, const std::function<bool()>& condition,
                          std::chrono::microseconds pause = std::chrono::milliseconds(20));
