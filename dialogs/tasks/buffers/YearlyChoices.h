#pragma once

#include "store/time/JulianDate.h"

// The two ways in which an anniversary can come back, as the user reads them.

// "14th day of Feb."
std::string YearlyByDayText(const TJulianDate& date);
// "2nd Sat. in Feb."
std::string YearlyByWeekdayText(const TJulianDate& date);
