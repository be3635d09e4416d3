#pragma once

#include "dialogs/tasks/buffers/DateField.h"
#include "store/engine/Records.h"

// The method radio buttons of the recurrence page.
enum class MethodChoice { NonRecurring, DaysOfWeek, FixedInterval, DayOfMonth };

// What the recurrence page holds: the chosen method, and the options of all methods.
struct RecurrenceBuffer {
    static constexpr int MaxInterval = 999;

    // The options of the other methods are as in a new record. A yearly rule counts as non-recurring.
    static RecurrenceBuffer DecodeRecurrence(const RecurrenceRule& rule);
    RecurrenceRule EncodeRecurrence() const;
    // Refuses a rule that would recur on no day from `start` on.
    TextId ValidateRecurrence(DayNumber start) const;

    // The options of a method that is not chosen make no difference.
    bool operator==(const RecurrenceBuffer& other) const;

    MethodChoice Method = MethodChoice::NonRecurring;
    // What a method offers before the user chooses: any week of the month, an interval in days, every month. Only the
    // weekdays and the numbers are left to the user.
    std::array<bool, DaysPerWeek> Weekdays{};                                       // From Monday.
    std::array<bool, RecurrenceRule::LastWeek> Weeks{true, true, true, true, true}; // First to Fourth, and Last.
    std::string Interval;
    std::array<bool, 3> Units{true, false, false}; // Days, weeks, months.
    std::string Day;
    std::array<bool, MonthsPerYear> Months{true, true, true, true, true, true, true, true, true, true, true, true};
    DateField EndDate;
};
