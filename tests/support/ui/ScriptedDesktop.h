#pragma once

#include "platform/ui/Desktop.h"

#include <QPageLayout>

#include <deque>
#include <vector>

// What is chosen in the print dialog: a PDF file, so that no test reaches a real printer. A test of its own print
// queues sets `RealPrintDialogs` and works the desktop's own dialogs instead.
struct PrintChoice {
    Path File;
    int FromPage = 0; // 0 for all pages.
    int ToPage = 0;
    int Copies = 1;
};

// Stands in for the user's desktop for as long as it lives: it records what is shown and gives the queued answers. A
// question that has no answer queued fails the test.
class ScriptedDesktop : public Desktop {
public:
    Answer ShowMessage(QWidget* owner, const MessageBox& box) override;
    std::optional<Path> AskForFile(QWidget* owner, const FileRequest& request) override;
    bool AskToPrint(QWidget* owner, QPrinter& printer) override;
    bool AskForPageSetup(QWidget* owner, QPrinter& printer) override;
    void Beep() override { ++Beeps; }
    void ShowHelp(QWidget*, HelpTopic topic) override { Topics.push_back(topic); }
    void QuitHelp() override {}

    // The texts of the boxes shown since the last call.
    std::vector<std::string> TakeTexts();

    std::deque<Answer> Answers;
    std::deque<std::optional<Path>> Files;
    std::deque<std::optional<PrintChoice>> PrintChoices;
    std::deque<std::optional<QPageLayout>> PageSetups;
    bool RealPrintDialogs = false;

    std::vector<MessageBox> Boxes;
    std::vector<FileRequest> FileRequests;
    std::vector<HelpTopic> Topics;
    int Beeps = 0;

private:
    Override Installed{*this};
};
