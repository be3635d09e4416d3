#pragma once

#include "platform/os/File.h"

#include <QString>

// Between Qt's text and the two kinds that the layers below it hold: a calendar's Windows-1252, and paths.

QString FromCalendarText(std::string_view text);
// Nothing when a character is outside Windows-1252.
std::optional<std::string> ToCalendarText(QStringView text);

QString FromPath(const Path& path);
Path ToPath(const QString& text);
