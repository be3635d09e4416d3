/*
 * Turns a cell height into a Qt font and measures Windows-1252 text with it. Copies of a font
 * share one Data, so what Realize works out for one of them serves the others too. Face, height
 * and style are read and compared without realizing anything.
 */
#include "platform/ui/Font.h"

#include "platform/os/Windows1252.h"
#include "platform/ui/TextConversion.h"

#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <cmath>

// Qt's font and its advances are worked out when they are first needed: a layout uses few of its fonts, and few of
// their characters.
struct Font::Data {
    struct Realized {
        QFont Native;
        QFontMetricsF Metrics;
        int Ascent;
        std::array<std::optional<double>, 256> Advances;
    };

    Realized& Realize() const;

    std::string Face;
    int Height;
    Style Look;
    mutable std::optional<Realized> Cache;
};

Font::Data::Realized& Font::Data::Realize() const
{
    if (Cache)
        return *Cache;

    QFont font(FromCalendarText(Face));
    font.setBold(Look == Style::Bold);
    font.setItalic(Look == Style::Italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);

    // Qt sizes a font by its em, so find how high this face's cell is for each pixel of em.
    constexpr int probeSize = 256;
    font.setPixelSize(probeSize);
    const QFontMetricsF probe(font);
    // At least 1, as the cell is a divisor below. If the probe has an ascent of 230 and a descent
    // of 60, a height of 16 gives an em of 16 * 256 / 290, rounded to 14 pixels, and an ascent of
    // 16 * 230 / 290, rounded to 13.
    const double cell = std::max(probe.ascent() + probe.descent(), 1.0);
    font.setPixelSize(std::max(qRound(Height * probeSize / cell), 1));

    return Cache.emplace(Realized{font, QFontMetricsF(font), qRound(Height * probe.ascent() / cell)});
}

Font::Font(const std::string& face, int height, Style style)
    : Shared(std::make_shared<Data>(Data{face, height, style}))
{
}

const std::string& Font::Face() const
{
    return Shared->Face;
}

int Font::Height() const
{
    return Shared->Height;
}

Font::Style Font::GetStyle() const
{
    return Shared->Look;
}

int Font::Ascent() const
{
    return Shared->Realize().Ascent;
}

const QFont& Font::Native() const
{
    return Shared->Realize().Native;
}

double Font::Advance(char character) const
{
    Data::Realized& font = Shared->Realize();
    // A plain char may be signed, and a character above 127 would then index before the array.
    std::optional<double>& advance = font.Advances[static_cast<unsigned char>(character)];
    if (!advance)
        advance = font.Metrics.horizontalAdvance(QString(QChar(Windows1252::ToUnicode(character))));
    return *advance;
}

int Font::TextWidth(std::string_view text) const
{
    double width = 0;
    for (const char character : text)
        width += Advance(character);
    // Rounded up once, after the sum: three advances of 5.3 take 16, where rounding each would
    // take 18.
    return static_cast<int>(std::ceil(width));
}

bool Font::operator==(const Font& other) const
{
    return Height() == other.Height() && GetStyle() == other.GetStyle() && Face() == other.Face();
}
