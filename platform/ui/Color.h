#pragma once

#include <cstdint>

class QColor;

struct Color {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;

    bool operator==(const Color&) const = default;
};

constexpr Color Black = {0, 0, 0};
constexpr Color White = {255, 255, 255};

// Whether black shows better against it than white.
bool IsLight(Color color);
// `ink` where it can be read on `ground`, and otherwise black or white, whichever can.
Color LegibleOn(Color ink, Color ground);
// `ink`, or the nearest lighter or darker shade of it that can be read on `ground`, for a colour that means something:
// dark red on black turns light red, not white.
Color ShadeLegibleOn(Color ink, Color ground);

QColor ToQColor(Color color);
