#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One command to the menu service. Its text is [Name(argument,"argument")]; inside quotes every character is data,
// and a quote is written twice.
struct MenuCommand {
    std::string Name;
    std::vector<std::string> Arguments;

    // Empty for an argument that was left out.
    std::string Argument(size_t index) const { return index < Arguments.size() ? Arguments[index] : ""; }
};

std::string Quoted(std::string_view argument);
// Bare, unless it would then be read as something else.
std::string QuotedIfNeeded(std::string_view argument);

// Nothing unless all of `text` is well-formed commands.
[[nodiscard]] std::optional<std::vector<MenuCommand>> ParseCommands(std::string_view text);
