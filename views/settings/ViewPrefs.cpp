/*
 * Answers questions about the look of a calendar from its stored record: which kinds of task show,
 * how actions sort, which colours apply and how titles read. The answers are worked out from the
 * record at each call, so a changed setting takes effect at once. Titles are templates in which
 * FormatTitle replaces each date code by way of ExpandDateCode.
 */
#include "views/settings/ViewPrefs.h"

#include "platform/os/Strings.h"

#include <optional>

namespace {

constexpr Color HighlightUnderDarkText = {164, 204, 250};
constexpr Color HighlightUnderLightText = {28, 82, 160};

size_t TitleEntry(TitleSet set, TitleLine line)
{
    // Each view has two neighbouring entries, title first: the Daily subtitle is 2 * 2 + 1 = 5.
    return 2 * static_cast<size_t>(set) + static_cast<size_t>(line);
}

std::string WholeDate(DayNumber day, char form)
{
    const TJulianDate date(day);
    switch (form) {
    case '2':
        return date.FormatLong();
    case '3':
        return Printf("%s %d, %d", ShortMonthName(date.GetMonth()).c_str(), date.GetDay(), date.GetYear());
    default:
        return Printf("%d/%d/%02d", date.GetMonth(), date.GetDay(), date.GetYear() % 100);
    }
}

// Nothing when `code` is no date code.
std::optional<std::string> ExpandDateCode(char code, char digit, DayNumber start, DayNumber end)
{
    // A view of a single day ends where it starts.
    const TJulianDate date(digit == '2' && end != NoDate ? end : start);
    // For s and e the digit picks the form of the whole date; for d, m, w and y it picks the date,
    // where 2 means the end and anything else the start.
    switch (code) {
    case 'd':
        return std::to_string(date.GetDay());
    case 'm':
        return MonthName(date.GetMonth());
    case 'w':
        return WeekdayName(date.GetWeekday());
    case 'y':
        return std::to_string(date.GetYear());
    case 's':
        return WholeDate(start, digit);
    case 'e':
        // Unlike the other codes, e does not fall back to the start date, so a single day leaves
        // it blank. That is an empty text and not nullopt, so the code still counts as known.
        return end == NoDate ? "" : WholeDate(end, digit);
    default:
        return std::nullopt;
    }
}

} // namespace

TViewPrefs::TViewPrefs(const ViewPrefsRecord& record)
    : ViewPrefsRecord(record)
{
}

// Replaces the whole object, so ShowActions, which the record does not hold, goes back to true.
void TViewPrefs::Load(const ViewPrefsRecord& record)
{
    *this = TViewPrefs(record);
}

void TViewPrefs::Save(ViewPrefsRecord& record) const
{
    const auto kind = record.ViewKind;
    // Copies only the base part, which leaves ShowActions out, and overwrites the view kind, which
    // is why that was set aside.
    record = static_cast<const ViewPrefsRecord&>(*this);
    record.ViewKind = kind;
}

bool TViewPrefs::ShowType(TaskKind kind) const
{
    switch (kind) {
    case TaskKind::Anniversary:
        return ShowAnniversaries;
    case TaskKind::Event:
        return ShowEvents;
    case TaskKind::Deadline:
        return ShowDeadlines;
    case TaskKind::Phase:
        return ShowPhases;
    default:
        return ShowActions;
    }
}

ActionSortMode TViewPrefs::SortMode() const
{
    // Status comes first when both flags are set, and Priority is what remains when neither is.
    if (SortByStatus)
        return ActionSortMode::Status;
    return SortByDate ? ActionSortMode::GoalDate : ActionSortMode::Priority;
}

PhaseLook TViewPrefs::PhaseStyle() const
{
    // Raised wins when both style flags are set.
    if (PhaseStyle1)
        return PhaseLook::Raised;
    return PhaseStyle2 ? PhaseLook::Shadowed : PhaseLook::Flat;
}

TColorSet TViewPrefs::ColorSet() const
{
    TColorSet set;
    set.SetCurrentColors(Colors);
    return set;
}

Color TViewPrefs::GetColor(ColorRole role) const
{
    return ColorSet().GetColor(role);
}

Color TViewPrefs::GetHighlight() const
{
    return IsLight(GetColor(ColorRole::Text)) ? HighlightUnderLightText : HighlightUnderDarkText;
}

Color TViewPrefs::InkOn(Color ground) const
{
    return LegibleOn(GetColor(ColorRole::Text), ground);
}

std::string& TViewPrefs::Title(TitleSet set, TitleLine line)
{
    // Gives access to the stored template itself, so an assignment to the result changes what
    // FormatTitle reads.
    return Titles[TitleEntry(set, line)];
}

std::string TViewPrefs::FormatTitle(TitleSet set, TitleLine line, DayNumber start, DayNumber end) const
{
    const std::string& pattern = Titles[TitleEntry(set, line)];
    std::string title;
    // A known code takes three characters: the percent sign, the letter and its digit. For 5
    // March, "%m1 %d1" gives "March 5". The character after a known code is skipped whatever it
    // is, so a code without a digit swallows its neighbour. An unknown code leaves its own
    // character and takes no digit, which makes "%%" a percent sign, and a single percent sign at
    // the very end vanishes.
    for (size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] != '%') {
            title += pattern[at];
        } else if (++at < pattern.size()) {
            const char digit = pattern[at + 1]; // The string's own NUL when the template ends here.
            const std::optional<std::string> date = ExpandDateCode(pattern[at], digit, start, end);
            title += date.value_or(std::string(1, pattern[at]));
            at += date ? 1 : 0;
        }
    }
    return title;
}
