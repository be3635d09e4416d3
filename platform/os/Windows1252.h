#pragma once

#include <optional>
#include <string>
#include <string_view>

// The character set of the text in a calendar: one byte for each character.
namespace Windows1252 {

// The five bytes without a character stand for the control codes of the same number, so every byte survives a round
// trip.
char16_t ToUnicode(char byte);
std::optional<char> FromUnicode(char16_t character);

char ToUpper(char byte);
std::string ToUpper(std::string_view text);

} // namespace Windows1252
