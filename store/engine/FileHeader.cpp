/*
 * Builds a file stamp whose day count is 0 on 1 January 1990.
 */
#include "store/engine/FileHeader.h"

#include "store/time/JulianDate.h"

FileStamp MakeFileStamp(uint8_t major, uint8_t minor)
{
    const DayNumber firstDay = TJulianDate(January, 1, 1990).Julian();
    return {major, minor, static_cast<int16_t>(Today() - firstDay)};
}
