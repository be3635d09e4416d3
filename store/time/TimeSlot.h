#pragma once

// A count of five-minute steps since midnight.
using TimeSlot = int;

constexpr int MinutesPerSlot = 5;
constexpr int SlotsPerHour = 12;
constexpr TimeSlot NoSlot = -1;
constexpr TimeSlot LastSlotOfDay = 287;

struct SlotTime {
    int Hour;
    int Minute;
};

constexpr TimeSlot TimeToSlot(int hour, int minute)
{
    return hour * SlotsPerHour + minute / MinutesPerSlot;
}

// Unless the time is military, the hours after 12 count from 1 again.
constexpr SlotTime SlotToTime(TimeSlot slot, bool military)
{
    const int hour = slot / SlotsPerHour;
    return {!military && hour > 12 ? hour - 12 : hour, slot % SlotsPerHour * MinutesPerSlot};
}
