/*
 * Records what a view asks of its host and carries none of it out, so that a test can compare the
 * requests afterwards. Messages, errors and edits pile up in call order, while the status text
 * keeps just its last value.
 */
#pragma once

#include "tests/support/plain/Sandbox.h"
#include "views/core/ViewHost.h"

#include <QString>

// Stands in for the application, and keeps what views and dialogs ask of it.
class RecordingHost : public ViewHost {
public:
    void Post(const UserMessage& message) override { Posted.push_back(message); }
    void Send(const UserMessage& message) override { Sent.push_back(message); }
    void ShowDbError(TextId error) override { Errors.push_back(error); }

    TaskIndexes& Tasks() override { return Indexes; }
    const TSysPrefs& ProgramSettings() const override { return Settings; }
    void SetStatusText(const QString& text) override { Status = text.toStdString(); }
    void MarkCalendarChanged() override { IsChanged = true; }
    void EditTask(const TaskTemplate& start) override { Edits.push_back(start); }
    void EditActionItem(const TaskTemplate& start) override { Edits.push_back(start); }

    TempDirectory Directory;
    // Built from Directory, which must stay declared above it, since members are initialised in
    // the order of declaration.
    TSysPrefs Settings{Directory / "dayloom.ini"};
    TaskIndexes Indexes;

    std::vector<UserMessage> Posted;
    std::vector<UserMessage> Sent;
    std::vector<TextId> Errors;
    std::vector<TaskTemplate> Edits;
    std::string Status;
    bool IsChanged = false;
};
