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

// The contrast that small text needs to be read with ease.
constexpr double LegibleContrast = 4.5;

// The ratio of the lighter colour's luminance to the darker's, each plus 0.05: from 1 for the same colour to 21 for
// black and white.
double Contrast(Color one, Color other);
// Whether black shows better against it than white.
bool IsLight(Color color);
// `ink` where it stands out from `ground` by the contrast that small text needs, and otherwise black or white,
// whichever stands out more.
Color LegibleOn(Color ink, Color ground);
// The same for a text that lies partly on one ground and partly on another.
Color LegibleOnBoth(Color ink, Color one, Color other);
// `ink`, or the nearest lighter or darker shade of it that can be read on `ground`, for a colour that means something:
// dark red on black turns light red, not white.
Color ShadeLegibleOn(Color ink, Color ground);

QColor ToQColor(Color color);
