#pragma once

#include "store/time/EnhTime.h"
#include "store/time/TimeSlot.h"

// What a time field and the AM/PM button beside it hold.
struct TimeField {
    static TimeField FromValue(TimeValue time);
    static TimeField FromSlot(TimeSlot slot);

    TextId Validate() const;
    // No time when the text is empty or not a time.
    TEnhTime On(DayNumber day) const;

    bool operator==(const TimeField&) const = default;

    std::string Text;
    bool IsPm = false;
};
