#pragma once

#include "platform/ui/Font.h"

#include <vector>

enum class FontRole {
    Title,       // 18 points
    Heading,     // 14 points, bold
    Label,       // 12 points
    Entry,       // 10 points
    EntryItalic, // 10 points, italic
    LabelItalic, // 12 points, italic
    Balloon,     // 11 points, always in the default face
};

constexpr int ScreenPixelsPerInch = 96;

// The seven fonts of a layout, for one face at one resolution.
class TFontSet {
public:
    static constexpr const char* DefaultFace = "Times New Roman";
    static constexpr int BoxPadding = 2;

    // An empty face means the default.
    explicit TFontSet(const std::string& face = {}, int pixelsPerInch = 72);
    void Create(const std::string& face, int pixelsPerInch);

    const Font& operator[](FontRole role) const { return Fonts[static_cast<size_t>(role)]; }
    int FontHeight(FontRole role) const { return (*this)[role].Height(); }
    // The room that the rulers allow for a digit.
    int DigitWidth() const { return FontHeight(FontRole::Label) * 3 / 5; }
    // Of a box around some lines of text.
    int BoxHeight(FontRole role, int lines = 1) const { return lines * FontHeight(role) + 2 * BoxPadding; }
    // A gap that looks as wide at this resolution as `screenPixels` do on the screen.
    int Scaled(int screenPixels) const { return screenPixels * PixelsPerInch / ScreenPixelsPerInch; }

private:
    int PixelsPerInch = ScreenPixelsPerInch;
    std::vector<Font> Fonts;
};
