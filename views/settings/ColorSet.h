#pragma once

#include "platform/ui/Color.h"

#include <array>
#include <string_view>

enum class ColorRole { Background, Fill, Border, HiLite, Text, Shadow, Lines };
constexpr int ColorRoleCount = 7;

// A palette index for each ColorRole.
using SchemeColors = std::array<int16_t, ColorRoleCount>;

// The 48 colours that calendars are drawn in, the named schemes made of them, and the current choice as scheme 0.
class TColorSet {
public:
    static constexpr int PaletteSize = 48;
    static constexpr int SchemeCount = 17;

    // An index outside the palette, which only a damaged file holds, gives light grey.
    static Color PaletteEntry(int index);

    TColorSet();

    Color GetColor(ColorRole role) const;
    // Both null outside 0 to 16.
    static const char* GetSchemeName(int scheme);
    const SchemeColors* GetSchemeColors(int scheme) const;

    void SetCurrentColors(const SchemeColors& colors) { Current = colors; }

private:
    SchemeColors Current;
};
