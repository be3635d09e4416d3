/*
 * Checks how view preferences fill date codes into title templates and turn colour numbers into
 * colours. Each case sets the fields of a fresh TViewPrefs and asks it for the result, without a
 * window.
 */
#include "views/settings/ViewPrefs.h"

#include "tests/support/plain/Tasks.h"

#include <gtest/gtest.h>

TEST(ViewPrefs, TitleCodesStandForTheShownDates)
{
    const DayNumber start = Date(1996, 3, 3);
    const DayNumber end = Date(1997, 4, 30);
    // With w, d, m and y, 1 means the start and 2 the end; with s and e the digit picks the
    // format. Without an end, %e2 gives nothing and %m2 falls back to the start. An unknown %x
    // stays as it is, and a lone % at the end is dropped.
    const struct {
        const char* Template;
        DayNumber End;
        const char* Title;
    } cases[] = {
        {"%w1 %d1 %m1 %y1", end, "Sunday 3 March 1996"},
        {"%w2 %d2 %m2 %y2", end, "Wednesday 30 April 1997"},
        {"%s1 to %e1", end, "3/3/96 to 4/30/97"},
        {"%s2 to %e3", end, "March 3, 1996 to Apr 30, 1997"},
        {"[%e2] %m2", NoDate, "[] March"},
        {"100%% %x %s", end, "100% x 3/3/96"},
        {"Cut short %", end, "Cut short "},
    };
    for (const auto& [pattern, last, title] : cases) {
        TViewPrefs prefs;
        prefs.Title(TitleSet::Planner, TitleLine::Subtitle) = pattern;
        EXPECT_EQ(prefs.FormatTitle(TitleSet::Planner, TitleLine::Subtitle, start, last), title);
    }
}

TEST(ViewPrefs, TextIsLegibleOnTheHighlightInEveryScheme)
{
    for (int scheme = 1; scheme < TColorSet::SchemeCount; ++scheme) {
        TViewPrefs prefs;
        prefs.Colors = *TColorSet().GetSchemeColors(scheme);
        EXPECT_NE(IsLight(prefs.GetHighlight()), IsLight(prefs.GetColor(ColorRole::Text))) << scheme;
    }
}

TEST(ViewPrefs, AColourBeyondThePaletteIsGrey)
{
    TViewPrefs prefs;
    // One number past the end of the palette and one before its start.
    prefs.Colors = {48, -1};
    EXPECT_EQ(prefs.GetColor(ColorRole::Background), (Color{192, 192, 192}));
    EXPECT_EQ(prefs.GetColor(ColorRole::Fill), (Color{192, 192, 192}));
}
