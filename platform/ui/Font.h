#pragma once

#include <memory>
#include <string>
#include <string_view>

class QFont;

// A face at one size. Its characters have fixed advances, without kerning or hinting, so text measures the same on
// every device and measuring costs one look-up for each character. Cheap to copy.
class Font {
public:
    enum class Style { Regular, Bold, Italic };

    // `height` is the cell height (ascent plus descent) in the units of the canvas.
    Font(const std::string& face, int height, Style style = Style::Regular);

    const std::string& Face() const;
    int Height() const;
    Style GetStyle() const;
    // From the top of the cell to the baseline.
    int Ascent() const;
    const QFont& Native() const;

    // Of Windows-1252 text.
    double Advance(char character) const;
    int TextWidth(std::string_view text) const;

    bool operator==(const Font& other) const;

private:
    struct Data;
    std::shared_ptr<const Data> Shared;
};
