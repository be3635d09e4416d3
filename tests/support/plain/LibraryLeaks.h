#pragma once

// What the leak sanitizer is to overlook: Qt and the font libraries keep their caches until the process ends.
constexpr const char* LibraryLeaks = "leak:libfontconfig\nleak:libfreetype\nleak:libharfbuzz\nleak:libdbus\n";
