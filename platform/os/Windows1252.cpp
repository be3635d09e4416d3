/*
 * Converts between Windows-1252 bytes and UTF-16 units and raises letters to upper case, through
 * two constant tables. Bytes outside 0x80 to 0x9F equal their Unicode number, so just that block
 * is looked up.
 */
#include "platform/os/Windows1252.h"

#include <algorithm>
#include <array>

namespace {

// Outside this block the character set is Latin-1.
constexpr unsigned FirstSpecial = 0x80;
// Indexed by the byte less 0x80, so the order matters. The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D
// map to themselves.
constexpr std::array<char16_t, 32> Specials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool IsSpecial(unsigned code)
{
    return code >= FirstSpecial && code < FirstSpecial + Specials.size();
}

constexpr std::array<char, 256> UpperCase = [] {
    std::array<char, 256> upper = {};
    for (unsigned code = 0; code < upper.size(); ++code) {
        // Lower case lies 0x20 above upper case: 0xE9 becomes 0xC9. 0xF7 is the division sign and
        // must stay, or it would turn into the multiplication sign at 0xD7.
        const bool isLatin1Lower = (code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7);
        upper[code] = static_cast<char>(isLatin1Lower ? code - ('a' - 'A') : code);
    }
    upper[0x9A] = '\x8A'; // š
    upper[0x9C] = '\x8C'; // œ
    upper[0x9E] = '\x8E'; // ž
    upper[0xFF] = '\x9F'; // ÿ
    return upper;
}();

} // namespace

char16_t Windows1252::ToUnicode(char byte)
{
    // char may be signed, and a negative value would miss the table.
    const auto code = static_cast<unsigned char>(byte);
    return IsSpecial(code) ? Specials[code - FirstSpecial] : code;
}

std::optional<char> Windows1252::FromUnicode(char16_t character)
{
    // U+0080 to U+009F must go through the table: U+0081 is found there, but U+0080 is not and
    // gives none, since byte 0x80 means U+20AC.
    if (character <= 0xFF && !IsSpecial(character))
        return static_cast<char>(character);
    const auto* special = std::ranges::find(Specials, character);
    if (special == Specials.end())
        return std::nullopt;
    return static_cast<char>(FirstSpecial + (special - Specials.begin()));
}

char Windows1252::ToUpper(char byte)
{
    return UpperCase[static_cast<unsigned char>(byte)];
}

std::string Windows1252::ToUpper(std::string_view text)
{
    std::string upper(text);
    for (char& byte : upper)
        byte = ToUpper(byte);
    return upper;
}
