#pragma once

#include <cstdint>
#include <string>
#include <string_view>

[[gnu::format(printf, 1, 2)]] std::string Printf(const char* format, ...);

// The signed decimal number that `text` starts with, after any blanks; 0 when there is none.
int64_t LeadingNumber(std::string_view text);

std::string_view Trimmed(std::string_view text);

// Only the ASCII letters count as having a case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
