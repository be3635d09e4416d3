/*
 * Chooses colours that can be read on a given ground, by the contrast ratio of WCAG. An ink that
 * reaches LegibleContrast is kept; otherwise black, white or a shade on the way to one of them
 * takes its place.
 */
#include "platform/ui/Color.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

constexpr int ShadeSteps = 16;

double Luminance(Color color)
{
    // Undoes the sRGB gamma, as luminance must be summed from linear light.
    const auto linear = [](uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.Red) + 0.7152 * linear(color.Green) + 0.0722 * linear(color.Blue);
}

Color Mix(Color from, Color to, int step)
{
    // The sum is done in int, so a falling channel works too: from 200 to 0 at step 4 of 16 gives
    // 150.
    const auto channel = [step](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * step / ShadeSteps); };
    return {channel(from.Red, to.Red), channel(from.Green, to.Green), channel(from.Blue, to.Blue)};
}

} // namespace

double Contrast(Color one, Color other)
{
    // The ratio runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white, in either
    // order.
    const double a = Luminance(one) + 0.05;
    const double b = Luminance(other) + 0.05;
    return a > b ? a / b : b / a;
}

bool IsLight(Color color)
{
    return Contrast(Black, color) >= Contrast(White, color);
}

Color LegibleOn(Color ink, Color ground)
{
    if (Contrast(ink, ground) >= LegibleContrast)
        return ink;
    return IsLight(ground) ? Black : White;
}

Color LegibleOnBoth(Color ink, Color one, Color other)
{
    // An ink is as good as its contrast on the less favourable ground. Between a dark and a light
    // one, even the better of black and white may stay below LegibleContrast.
    const auto worse = [&](Color color) { return std::min(Contrast(color, one), Contrast(color, other)); };
    if (worse(ink) >= LegibleContrast)
        return ink;
    return worse(Black) >= worse(White) ? Black : White;
}

Color ShadeLegibleOn(Color ink, Color ground)
{
    const Color far = IsLight(ground) ? Black : White;
    // Step 0 is the ink itself, so a legible ink comes back unchanged, and otherwise the first
    // shade that suffices stays closest to it.
    for (int step = 0; step < ShadeSteps; ++step) {
        const Color shade = Mix(ink, far, step);
        if (Contrast(shade, ground) >= LegibleContrast)
            return shade;
    }
    return far;
}

QColor ToQColor(Color color)
{
    return {color.Red, color.Green, color.Blue};
}
