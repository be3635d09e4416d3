/*
 * Maps each listed picture to its name through one constant table, which PictureName searches from
 * the start.
 */
#include "resources/Pictures.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using NamedPicture = std::pair<Picture, const char*>;

// The pairs carry their own keys, so their order is free and need not follow that of the
// enumeration. If a picture stood here twice, the first entry would win.
constexpr NamedPicture Names[] = {
    {Picture::Dayloom, "dayloom"},
    {Picture::Hint, "hint"},
    {Picture::Background, "background"},
    {Picture::AboutLoom, "about-loom"},
    {Picture::AboutCalendar, "about-calendar"},
    {Picture::Setup, "setup"},
    {Picture::SetupLogo, "setup-logo"},

    {Picture::New, "new"},
    {Picture::Open, "open"},
    {Picture::Save, "save"},
    {Picture::PrintPreview, "print-preview"},
    {Picture::Print, "print"},
    {Picture::Assignees, "assignees"},
    {Picture::Search, "search"},
    {Picture::Filter, "filter"},
    {Picture::Month, "month"},
    {Picture::Week, "week"},
    {Picture::Day, "day"},
    {Picture::Timeline, "timeline"},
    {Picture::Planner, "planner"},
    {Picture::Actions, "actions"},
    {Picture::FileSettings, "file-settings"},
    {Picture::Share, "share"},
    {Picture::ProgramSettings, "program-settings"},
    {Picture::Help, "help"},
    {Picture::Previous, "previous"},
    {Picture::Today, "today"},
    {Picture::Next, "next"},
    {Picture::StartDate, "start-date"},
    {Picture::EndDate, "end-date"},

    {Picture::PreviousPage, "previous-page"},
    {Picture::NextPage, "next-page"},
    {Picture::OnePage, "one-page"},
    {Picture::TwoPages, "two-pages"},
    {Picture::Done, "done"},

    {Picture::Collapsed, "collapsed"},
    {Picture::Expanded, "expanded"},
    {Picture::Leaf, "leaf"},
};

} // namespace

const char* PictureName(Picture picture)
{
    // The projection compares only the first half of each pair, so Picture::Leaf runs to the last
    // entry and yields "leaf".
    const NamedPicture* entry = std::ranges::find(Names, picture, &NamedPicture::first);
    // A picture without an entry gives an empty string, not null. Names are string literals, so
    // callers may keep the pointer and must not free it.
    return entry == std::end(Names) ? "" : entry->second;
}
