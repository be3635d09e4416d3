#pragma once

#include <QString>

class QLocale;

// How the user's country writes a time of day.
struct TimeFormat {
    static TimeFormat Of(const QLocale& locale);

    bool Is24Hour = false;
    bool HasLeadingZero = false;
    QString Separator = ":";
    QString AmSuffix = "am";
    QString PmSuffix = "pm";
};

// "9:05pm". The hour after midnight is hour 0 on either clock.
QString FormatTimeOfDay(int hour, int minute, const TimeFormat& format);
