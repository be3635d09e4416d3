#include "dialogs/tasks/buffers/TimeField.h"

#include "dialogs/tasks/buffers/Checks.h"

namespace {

// The hour after midnight reads 00, since 12 would be taken for noon even without PM.
TimeField FromMinuteOfDay(int minutes)
{
    const int hour = minutes / MinutesPerHour;
    return {Printf("%02d:%02d", hour > Noon ? hour - Noon : hour, minutes % MinutesPerHour), hour >= Noon};
}

} // namespace

TimeField TimeField::FromValue(TimeValue time)
{
    return time == NoTime ? TimeField() : FromMinuteOfDay(TEnhTime(time).MinuteOfDay());
}

TimeField TimeField::FromSlot(TimeSlot slot)
{
    return slot < 0 ? TimeField() : FromMinuteOfDay(slot * MinutesPerSlot);
}

TextId TimeField::Validate() const
{
    // Parsing passes over other characters: "8:30p" would be stored as the morning, and "10.30" as ten o'clock.
    return FirstError({
        TEnhTime(NoTime).Parse(Text, IsPm, TJulianDate()),
        Require(HasOnly(Text, "0123456789: "), TextId::BadTimeFormat),
    });
}

TEnhTime TimeField::On(DayNumber day) const
{
    TEnhTime time(NoTime);
    return time.Parse(Text, IsPm, TJulianDate(day)) == TextId::None ? time : TEnhTime(NoTime);
}
