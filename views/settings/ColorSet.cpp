/*
 * Maps colour roles to real colours in two steps: a scheme holds a palette index for each role,
 * and the palette holds the colour. Scheme 0 is the object's own current choice, while schemes 1
 * to 16 come from a constant table shared by all objects. Lookups with a bad index, role or scheme
 * number are caught here, so callers get a fallback colour or null and never read past a table.
 */
#include "views/settings/ColorSet.h"

#include <algorithm>

namespace {

// Schemes refer to these entries by position, and so do the stored colours of a calendar, so
// reordering them would recolour both.
constexpr Color Palette[TColorSet::PaletteSize] = {
    {160, 0, 0},     {192, 96, 0},    {128, 128, 0},   {0, 128, 0},     {0, 128, 128},   {0, 0, 128},
    {128, 0, 128},   {0, 0, 0},       {192, 0, 0},     {255, 96, 0},    {192, 192, 0},   {0, 192, 0},
    {0, 192, 192},   {0, 0, 192},     {192, 0, 192},   {128, 128, 128}, {255, 0, 0},     {255, 128, 0},
    {255, 255, 0},   {0, 255, 0},     {0, 255, 255},   {0, 0, 255},     {255, 0, 255},   {160, 160, 164},
    {255, 128, 128}, {255, 160, 64},  {255, 255, 160}, {160, 255, 160}, {160, 224, 255}, {160, 160, 255},
    {255, 160, 255}, {192, 192, 192}, {255, 160, 160}, {255, 192, 128}, {244, 255, 192}, {192, 255, 224},
    {192, 224, 255}, {224, 192, 255}, {255, 192, 224}, {224, 224, 224}, {255, 224, 224}, {255, 224, 192},
    {255, 255, 224}, {224, 255, 224}, {224, 255, 255}, {224, 224, 255}, {255, 224, 255}, {255, 255, 255},
};
// The index of {192, 192, 192}, which must follow that entry if the palette changes.
constexpr int LightGrey = 31;

struct Scheme {
    const char* Name;
    SchemeColors Colors;
};

// The numbers stand in the order of ColorRole. Black and White thus has entry 47, white, as its
// Background, 31, light grey, as its Fill and 7, black, as its Border.
constexpr Scheme NamedSchemes[TColorSet::SchemeCount - 1] = {
    {"Black and White", {47, 31, 7, 39, 7, 23, 7}},
    {"Sea Foam", {35, 28, 7, 31, 7, 23, 7}},
    {"Spring Parade", {24, 36, 7, 31, 7, 0, 7}},
    {"Sunset", {17, 18, 7, 31, 7, 1, 7}},
    {"Forest", {3, 10, 7, 31, 39, 26, 7}},
    {"Desert", {0, 17, 7, 31, 39, 33, 7}},
    {"Arctic", {20, 29, 7, 31, 7, 21, 7}},
    {"Majesty", {6, 22, 7, 31, 39, 38, 7}},
    {"Musk", {1, 2, 7, 31, 39, 10, 7}},
    {"Nightmare", {7, 8, 39, 31, 39, 31, 39}},
    {"Circus", {18, 16, 7, 31, 7, 17, 7}},
    {"Paradise", {27, 20, 7, 31, 7, 41, 7}},
    {"Cotton Candy", {32, 40, 7, 31, 7, 38, 7}},
    {"Pink Lady", {40, 32, 7, 31, 7, 38, 7}},
    {"Pink Grapefruit", {40, 35, 5, 31, 5, 29, 7}},
    {"Lemon Zinger", {26, 41, 7, 31, 7, 10, 7}},
};

bool IsNamedScheme(int scheme)
{
    // Scheme 0 is left out, as it has no entry in NamedSchemes. Scheme 1 is found at index 0 and
    // scheme 16 at index 15.
    return scheme >= 1 && scheme < TColorSet::SchemeCount;
}

} // namespace

Color TColorSet::PaletteEntry(int index)
{
    return Palette[index >= 0 && index < PaletteSize ? index : LightGrey];
}

// Until SetCurrentColors is called, the current colours are those of Black and White.
TColorSet::TColorSet()
    : Current(NamedSchemes[0].Colors)
{
}

Color TColorSet::GetColor(ColorRole role) const
{
    // The clamp keeps the array index within 0 to 6 even for a role cast from a bad number;
    // PaletteEntry then guards the palette index found there.
    return PaletteEntry(Current[static_cast<size_t>(std::clamp(role, ColorRole::Background, ColorRole::Lines))]);
}

const char* TColorSet::GetSchemeName(int scheme)
{
    if (scheme == 0)
        return "[Current Colors]";
    return IsNamedScheme(scheme) ? NamedSchemes[scheme - 1].Name : nullptr;
}

const SchemeColors* TColorSet::GetSchemeColors(int scheme) const
{
    // Points into this object, so a later SetCurrentColors changes what the caller sees, and the
    // pointer must not outlive the set.
    if (scheme == 0)
        return &Current;
    return IsNamedScheme(scheme) ? &NamedSchemes[scheme - 1].Colors : nullptr;
}
