#include "dialogs/tasks/buffers/TimeField.h"

#include "platform/os/Strings.h"

namespace {

constexpr int Noon = 12;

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
    return TEnhTime(NoTime).Parse(Text, IsPm, TJulianDate());
}

TEnhTime TimeField::On(DayNumber day) const
{
    TEnhTime time(NoTime);
    return time.Parse(Text, IsPm, TJulianDate(day)) == TextId::None ? time : TEnhTime(NoTime);
}
