#pragma once

#include "dialogs/tasks/buffers/DateField.h"
#include "store/engine/Records.h"

enum class RecurrenceMethod { NonRecurring, DaysOfWeek, FixedInterval, DayOfMonth };

// What the recurrence page holds: the chosen method, and the options of all methods.
struct RecurrenceBuffer {
    static constexpr int MaxInterval = 999;

    // The options of the other methods are clear. A yearly rule counts as non-recurring.
    static RecurrenceBuffer DecodeRecurrence(const RecurrenceRule& rule);
    RecurrenceRule EncodeRecurrence() const;
    TextId ValidateRecurrence() const;

    // The options of a method that is not chosen make no difference.
    bool operator==(const RecurrenceBuffer& other) const;

    RecurrenceMethod Method = RecurrenceMethod::NonRecurring;
    std::array<bool, DaysPerWeek> Weekdays{};           // From Monday.
    std::array<bool, RecurrenceRule::LastWeek> Weeks{}; // First to Fourth, and Last.
    std::string Interval;
    std::array<bool, 3> Units{}; // Days, weeks, months.
    std::string Day;
    std::array<bool, MonthsPerYear> Months{};
    DateField EndDate;
};
