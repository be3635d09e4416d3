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

// A text without digits counts as 0.
inline TextId RequireNumber(std::string_view text, int least, int most, TextId error)
{
    const int64_t number = LeadingNumber(text);
    return Require(number >= least && number <= most, error);
}
