#pragma once

#include "platform/os/Strings.h"
#include "resources/Texts.h"

#include <initializer_list>

// For writing a validation as the list of its checks, in the order in which the user is to hear of them.

inline TextId FirstError(std::initializer_list<TextId> results)
{
    for (const TextId result : results) {
        if (result != TextId::None)
            return result;
    }
    return TextId::None;
}

inline TextId Require(bool holds, TextId error)
{
    return holds ? TextId::None : error;
}

inline bool HasOnly(std::string_view text, std::string_view characters)
{
    return text.find_first_not_of(characters) == std::string_view::npos;
}

// A text without digits counts as 0. One with more than a number in it, such as "1.5" or "2w", does not pass, as only
// its beginning would be stored.
inline bool IsNumberIn(std::string_view text, int least, int most)
{
    const int64_t number = LeadingNumber(text);
    const bool hasDigits = text.find_first_of("0123456789") != std::string_view::npos;
    const bool isClear = !hasDigits || HasOnly(Trimmed(text), "+0123456789");
    return isClear && number >= least && number <= most;
}
