#pragma once

#include "platform/os/File.h"

class QWidget;

// Where the main window stood when it was closed, kept in the settings file.
void SavePlacement(const QWidget& window, const Path& settingsFile);
// With nothing kept, the window takes most of the screen and the desktop places it.
void RestorePlacement(QWidget& window, const Path& settingsFile);
