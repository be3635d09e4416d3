#pragma once

// What one column of the timeline stands for. The levels from Day to Week are that many days.
enum class ZoomLevel { Automatic, Day, Week = 7, Month, Quarter };
