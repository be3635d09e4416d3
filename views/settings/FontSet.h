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

    // An empty face means the default.
    explicit TFontSet(const std::string& face = {}, int pixelsPerInch = 72);
    void Create(const std::string& face, int pixelsPerInch);

    const Font& operator[](FontRole role) const { return Fonts[static_cast<size_t>(role)]; }
    int FontHeight(FontRole role) const { return (*this)[role].Height(); }

private:
    std::vector<Font> Fonts;
};
