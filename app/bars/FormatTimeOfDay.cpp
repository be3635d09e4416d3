/*
 * Learns from a locale's short time pattern how a time of day is written, and writes hours and
 * minutes that way.
 */
#include "app/bars/FormatTimeOfDay.h"

#include "store/time/EnhTime.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

QString Padded(int number, int digits)
{
    return QString::number(number).rightJustified(digits, '0');
}

} // namespace

TimeFormat TimeFormat::Of(const QLocale& locale)
{
    // Such as "h:mm AP" or "HH 'h' mm", where quotes enclose plain text.
    const QString pattern = locale.timeFormat(QLocale::ShortFormat);
    // "HH 'h' mm" gives the hour code "HH" and the separator " 'h' ", which loses its quotes
    // below. A pattern without an hour before its minutes keeps the defaults.
    const QRegularExpressionMatch parts = QRegularExpression("([Hh]+)(.+?)m").match(pattern);
    if (!parts.hasMatch())
        return {};

    // An "a" inside quoted text must not pass for the am/pm mark.
    const QString codes = QString(pattern).remove(QRegularExpression("'.*?'"));
    return {.Is24Hour = !codes.contains('a', Qt::CaseInsensitive),
            .HasLeadingZero = parts.capturedLength(1) > 1,
            .Separator = parts.captured(2).remove('\''),
            .AmSuffix = locale.amText(),
            .PmSuffix = locale.pmText()};
}

QString FormatTimeOfDay(int hour, int minute, const TimeFormat& format)
{
    // Hour 13 becomes 1, but noon is not reduced, or it would show as 0.
    const int shownHour = !format.Is24Hour && hour > Noon ? hour - Noon : hour;
    QString text = Padded(shownHour, format.HasLeadingZero ? 2 : 1) + format.Separator + Padded(minute, 2);
    if (!format.Is24Hour)
        text += hour < Noon ? format.AmSuffix : format.PmSuffix;
    return text;
}
