#pragma once

#include "platform/ui/Geometry.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

enum class MetafileFunction : uint16_t {
    EndOfFile = 0x0000,
    SetBackgroundMode = 0x0102,
    SetMapMode = 0x0103,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DeleteObject = 0x01F0,
    SetTextColor = 0x0209,
    SetWindowOrigin = 0x020B,
    SetWindowExtent = 0x020C,
    CreatePen = 0x02FA,
    CreateFont = 0x02FB,
    CreateBrush = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    ExtendedText = 0x0A32,
};

// Each number as a little-endian word of 16 bits.
std::string Words(std::initializer_list<int> numbers);

// The body of a Windows metafile in the making, with its table of pens, brushes and fonts.
class MetafileRecords {
public:
    // `parameters` is a whole number of words.
    void Add(MetafileFunction function, std::string_view parameters);
    // Adds nothing when that setting is in force already.
    void Set(MetafileFunction function, const std::string& parameters);
    // Makes the object that `create` describes the current one of its sort. It is created when it is first needed.
    void Select(MetafileFunction create, const std::string& parameters);

    // The whole file. Nothing can be added afterwards.
    std::string Finish();

private:
    bool Changes(MetafileFunction function, const std::string& parameters);

    std::string Body;
    size_t LongestRecord = 0; // In words.
    std::map<MetafileFunction, std::string> Current;
    std::map<std::pair<MetafileFunction, std::string>, int> Objects;
};

// What goes in front of a metafile to tell its size, here in hundredths of a millimetre.
std::string PlaceableHeader(TSize size);
