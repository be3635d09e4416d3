/*
 * Reads the text of menu commands into MenuCommand values, and quotes arguments for such text. The
 * Take functions share one view and each shortens it by what it has read, so they have to run in
 * the order of the grammar. ParseCommands repeats TakeCommand until only blanks are left, and one
 * malformed command discards those read before it.
 */
#include "setup/menu/MenuCommand.h"

#include "platform/os/Strings.h"

namespace {

constexpr std::string_view Punctuation = "\",()[]\r\n";

// Each of these takes what it reads off the front of `rest`.

bool Take(std::string_view& rest, char expected)
{
    rest = Trimmed(rest);
    if (!rest.starts_with(expected))
        return false;
    rest.remove_prefix(1);
    return true;
}

// Stops before the punctuation without consuming it, and may return an empty word, so "[A(x,,y)]"
// has three arguments and "[A()]" has a single empty one.
std::string TakeBare(std::string_view& rest)
{
    const std::string_view word = rest.substr(0, rest.find_first_of(Punctuation));
    rest.remove_prefix(word.size());
    return std::string(Trimmed(word));
}

std::optional<std::string> TakeRestOfQuoted(std::string_view& rest)
{
    std::string argument;
    // With a""b" left to read, the first round yields a" and drops both quotes, and the second
    // adds b and ends at the lone quote: a"b.
    for (size_t quote = rest.find('"'); quote != std::string_view::npos; quote = rest.find('"')) {
        argument += rest.substr(0, quote);
        rest.remove_prefix(quote + 1);
        if (!rest.starts_with('"'))
            return argument;
        argument += '"';
        rest.remove_prefix(1);
    }
    return std::nullopt;
}

std::optional<MenuCommand> TakeCommand(std::string_view& rest)
{
    if (!Take(rest, '['))
        return std::nullopt;
    MenuCommand command{TakeBare(rest)};
    if (!Take(rest, '('))
        return std::nullopt;
    do {
        std::optional<std::string> argument = Take(rest, '"') ? TakeRestOfQuoted(rest) : TakeBare(rest);
        if (!argument)
            return std::nullopt;
        command.Arguments.push_back(std::move(*argument));
    } while (Take(rest, ','));
    if (!Take(rest, ')') || !Take(rest, ']'))
        return std::nullopt;
    return command;
}

} // namespace

std::string Quoted(std::string_view argument)
{
    std::string quoted = "\"";
    for (const char character : argument)
        quoted.append(character == '"' ? 2 : 1, character);
    return quoted + '"';
}

std::string QuotedIfNeeded(std::string_view argument)
{
    std::string_view rest = argument;
    // An argument stays bare if reading it back gives the same text. "a,b" would be cut at the
    // comma and " a" would lose its blank, so both are quoted.
    return TakeBare(rest) == argument ? std::string(argument) : Quoted(argument);
}

std::optional<std::vector<MenuCommand>> ParseCommands(std::string_view text)
{
    std::vector<MenuCommand> commands;
    do {
        std::optional<MenuCommand> command = TakeCommand(text);
        if (!command)
            return std::nullopt;
        commands.push_back(std::move(*command));
    } while (!Trimmed(text).empty());
    return commands;
}
