#pragma once

#include <string>

class TCalendarContainer;

// A line of seven fields for each task of the open calendar that the filters show.
std::string CommaDelimitedText(const TCalendarContainer& container);
