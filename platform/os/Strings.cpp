/*
 * Formats, parses, trims and compares text; the trimming and comparing work byte by byte and leave
 * bytes outside ASCII as they are.
 */
#include "platform/os/Strings.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

std::string Printf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The first pass only measures. It uses up the argument list, which must be started again for
    // the second. A formatting error gives a negative length and so an empty text.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    // The extra byte is for the terminating null, for which a string has room past its size.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

int64_t LeadingNumber(std::string_view text)
{
    // strtoll needs a terminated string, which a view need not be. A number out of range becomes
    // the nearest limit.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

std::optional<int64_t> LeadingUnsignedNumber(std::string_view text)
{
    // These are the blanks that strtoll skips, so a sign behind them is found too: " -5" gives
    // none, while "abc" gives 0.
    const size_t first = text.find_first_not_of(" \t\r\n\v\f");
    if (first != std::string_view::npos && (text[first] == '+' || text[first] == '-'))
        return std::nullopt;
    return LeadingNumber(text);
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}
