/*
 * Makes the fonts of a layout from point sizes, scaled to the pixels of the given resolution.
 * Calling Create again replaces them all.
 */
#include "views/settings/FontSet.h"

TFontSet::TFontSet(const std::string& face, int pixelsPerInch)
{
    Create(face, pixelsPerInch);
}

void TFontSet::Create(const std::string& face, int pixelsPerInch)
{
    constexpr int pointsPerInch = 72;
    // Multiplies first and then rounds down: 10 points at 96 pixels per inch are 960 / 72 = 13
    // pixels.
    const auto points = [&](int size) { return size * pixelsPerInch / pointsPerInch; };
    const std::string chosen = face.empty() ? DefaultFace : face;

    PixelsPerInch = pixelsPerInch;
    // Must stay in the order of FontRole, which indexes this list.
    Fonts = {
        Font(chosen, points(18)),
        Font(chosen, points(14), Font::Style::Bold),
        Font(chosen, points(12)),
        Font(chosen, points(10)),
        Font(chosen, points(10), Font::Style::Italic),
        Font(chosen, points(12), Font::Style::Italic),
        Font(DefaultFace, points(11)),
    };
}
