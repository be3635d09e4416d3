#include "setup/menu/DesktopEntry.h"

#include "platform/os/Profile.h"

#include <QString>

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view Section = "Desktop Entry";

std::string Escaped(std::string_view value)
{
    constexpr std::string_view special = "\\\n\r\t";
    constexpr std::string_view letters = "\\nrt";

    std::string escaped;
    for (const char character : value) {
        if (const size_t found = special.find(character); found != std::string_view::npos)
            escaped += {'\\', letters[found]};
        else if (character == ' ' && escaped.empty())
            escaped += "\\s";
        else
            escaped += character;
    }
    return escaped;
}

// The words of a command have a quoting of their own, beneath the escapes of every value.
std::string CommandWord(std::string_view text)
{
    constexpr std::string_view activeInQuotes = "\"`$\\";

    std::string word = "\"";
    for (const char character : text) {
        if (activeInQuotes.find(character) != std::string_view::npos)
            word += '\\';
        else if (character == '%')
            word += '%';
        word += character;
    }
    return word + '"';
}

std::string CommandFor(const std::string& program)
{
    // The format forbids "=" in the first word, and GLib drops an entry with "%" there. In an argument both are safe.
    if (program.find_first_of("=%") != std::string::npos)
        return "sh -c " + CommandWord("exec \"$0\"") + " " + CommandWord(program);
    return CommandWord(program);
}

// A key without a value is left out.
std::string EntryText(std::initializer_list<std::pair<std::string_view, std::string>> keys)
{
    std::string text = std::string("[").append(Section).append("]\n");
    for (const auto& [key, value] : keys) {
        if (!value.empty())
            text.append(key).append("=").append(Escaped(value)).append("\n");
    }
    return text;
}

} // namespace

bool FitsDesktopEntry(std::string_view text)
{
    const auto isForbidden = [](unsigned char byte) {
        return std::iscntrl(byte) && byte != '\t' && byte != '\n' && byte != '\r';
    };
    const bool isUtf8 = QString::fromUtf8(text.data(), std::ssize(text)).toStdString() == text;
    return isUtf8 && std::ranges::none_of(text, isForbidden);
}

std::string ApplicationEntryText(const DesktopEntry& entry)
{
    return EntryText({
        {"Type", "Application"},
        {"Name", entry.Title.empty() ? entry.Program.filename().string() : entry.Title},
        {"Exec", CommandFor(entry.Program)},
        {"Icon", entry.Icon},
        {"Path", entry.WorkingDirectory},
        {"Terminal", "false"},
        // By this the desktop knows the program's windows, and gives them the entry's icon.
        {"StartupWMClass", entry.Program.filename()},
    });
}

std::string DirectoryEntryText(const std::string& title)
{
    return EntryText({{"Type", "Directory"}, {"Name", title}, {"Icon", "folder"}});
}

bool EntryHasTitle(const Path& entryFile, const std::string& title)
{
    return Profile(entryFile).Get(Section, "Name") == Escaped(title);
}
