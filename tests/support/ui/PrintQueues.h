#pragma once

#include "tests/support/plain/Sandbox.h"

#include <QProcess>

#include <optional>
#include <string>
#include <vector>

// A print scheduler of the test's own: its configuration, socket, spool and queues in a temporary folder, each queue
// writing the documents that it prints to a file. While it lives, the program's print system is this one alone.
class PrintQueues {
public:
    struct Queue {
        std::string Name;
        std::string DefaultPaper; // "Letter" or "A4"; the queue takes both.
    };

    // Why there can be none here, or nothing.
    static std::optional<std::string> WhyUnavailable();

    // The first queue is the default one. The scheduler is up on return, unless Failure() says why not.
    explicit PrintQueues(const std::vector<Queue>& queues);
    ~PrintQueues();
    PrintQueues(const PrintQueues&) = delete;
    PrintQueues& operator=(const PrintQueues&) = delete;

    std::optional<std::string> Failure() const { return Failure_; }
    // The document of the queue's last job, once the scheduler has written it whole; empty after 30 s without one.
    // Forgets the job, so that the next call waits for the next job.
    Path TakeJob(const std::string& queue);

private:
    void WriteConfiguration(const std::vector<Queue>& queues) const;
    void Start();

    TempDirectory Folder;
    Path Socket;
    QProcess Scheduler;
    std::optional<ScopedVariable> Server;
    std::optional<std::string> Failure_;
};
