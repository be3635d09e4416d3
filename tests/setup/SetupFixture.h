#pragma once

#include "setup/menu/Conversation.h"
#include "setup/steps/CopyProgress.h"
#include "tests/support/plain/Sandbox.h"
#include "tests/support/ui/ScriptedDesktop.h"
#include "tests/support/ui/Widgets.h"

#include <gmock/gmock.h>

// A service that writes down what it is told and answers as the test says.
struct RecordingConversation : Conversation {
    Outcome Open(const Listener& listener) override;
    void Close() override { Log.emplace_back("close"); }
    Outcome Execute(const std::string& commands) override;
    Outcome Request(const std::string& item, std::string& reply) override;

    Outcome Opening = Outcome::Done;
    Outcome Answering = Outcome::Done;
    std::string Reply;
    Listener Notify;
    std::vector<std::string> Log;
};

struct RecordingProgress : CopyProgress {
    void BeginFile(const std::string& description, int percent) override;
    void EndCopying() override { Log.emplace_back("end"); }

    std::vector<std::string> Log;
};

// A user with an empty home, and a folder for the distribution.
class SetupTest : public testing::Test {
protected:
    // Writes a script whose "Application" section is sound, but for what `settings` says first.
    void WriteScript(const std::string& files, const std::string& items = {}, const std::string& settings = {}) const;

    Sandbox User;
    TempDirectory Distribution;
    ScriptedDesktop Screen;
    const Path Entries = User.Home / ".local/share/applications";
    const Path MenuFile = User.Home / ".config/menus/applications-merged/dayloom.menu";
};

// `bytes` in the SZDD format, every one of them as a literal.
std::string Compressed(std::string_view bytes, char missingCharacter = '\0');

// Whether the program ends with 0.
bool RunProgram(const Path& program, const std::vector<Path>& arguments);
