#pragma once

#include "platform/ui/Desktop.h"
#include "tests/app/random/Dice.h"

#include <map>

// How often each thing happened in a run.
using Tally = std::map<std::string, int>;

// A calendar with tasks of every kind around today, and with alarms on every day.
void WriteRandomCalendar(const Path& path, Dice& dice);

// The desktop of a random run, for as long as it lives. Message boxes and help are the real ones. Every file that is
// chosen lies in one folder, and so does everything that is printed.
class RandomDesktop : public Desktop {
public:
    RandomDesktop(Path folder, Dice& dice, Tally& tally);

    Answer ShowMessage(QWidget* owner, const MessageBox& box) override;
    std::optional<Path> AskForFile(QWidget* owner, const FileRequest& request) override;
    bool AskToPrint(QWidget* owner, QPrinter& printer) override;
    bool AskForPageSetup(QWidget* owner, QPrinter& printer) override;
    void Beep() override {}

private:
    Path Folder;
    Dice& Random;
    Tally& Reached;
    Override Installed{*this};
};
