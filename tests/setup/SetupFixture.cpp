/*
 * Recorded conversation and progress calls go into a Log in the order they come, while Opening,
 * Answering and Reply are set beforehand and decide what is answered. WriteScript and Compressed
 * build input for the tests, and RunProgram starts a real process and waits for it.
 */
#include "tests/setup/SetupFixture.h"

#include "platform/ui/TextConversion.h"

#include <QProcess>

Outcome RecordingConversation::Open(const Listener& listener)
{
    Log.emplace_back("open");
    Notify = listener;
    return Opening;
}

Outcome RecordingConversation::Execute(const std::string& commands)
{
    Log.push_back(commands);
    return Answering;
}

Outcome RecordingConversation::Request(const std::string& item, std::string& reply)
{
    Log.push_back("request " + item);
    reply = Reply;
    return Answering;
}

void RecordingProgress::BeginFile(const std::string& description, int percent)
{
    Log.push_back(description + " " + std::to_string(percent));
}

void SetupTest::WriteScript(const std::string& files, const std::string& items, const std::string& settings) const
{
    WriteFile(Distribution / "SETUP.INI", "[Application]\n" + settings
                                              + "\nName=Loom\nDefaultPath=~/loom\nSizeNeeded=100\nGroupName=Looms\n"
                                              + "[Files]\n" + files + "\n[Items]\n" + items);
}

std::string Compressed(std::string_view bytes, char missingCharacter)
{
    // Ten input bytes give a ten-byte header, the size with its low byte first, then 0xFF with
    // eight bytes and 0xFF with two; a set bit marks a literal.
    std::string file = std::string("SZDD\x88\xF0\x27\x33") + 'A' + missingCharacter;
    for (int shift = 0; shift < 32; shift += 8)
        file += static_cast<char>(bytes.size() >> shift);
    for (size_t start = 0; start < bytes.size(); start += 8)
        file.append("\xFF").append(bytes.substr(start, 8));
    return file;
}

bool RunProgram(const Path& program, const std::vector<Path>& arguments)
{
    QStringList words;
    for (const Path& argument : arguments)
        words << FromPath(argument);
    // A program that cannot be started gives -2 and a crash -1, so both count as failure.
    return QProcess::execute(FromPath(program), words) == 0;
}
