#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

[[gnu::format(printf, 1, 2)]] std::string Printf(const char* format, ...);

// The signed decimal number that `text` starts with, after any blanks; 0 when there is none.
int64_t LeadingNumber(std::string_view text);
// The same for a number that takes no sign: none when there is one.
std::optional<int64_t> LeadingUnsignedNumber(std::string_view text);

std::string_view Trimmed(std::string_view text);

// Only the ASCII letters count as having a case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
