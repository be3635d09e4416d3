#pragma once

#include "store/engine/Records.h"

// A calendar file has no directory. The file and each of its sections start with five bytes made from a name.

constexpr size_t TagSize = 5;

struct Tag {
    std::array<char, TagSize> Bytes;

    constexpr operator std::string_view() const { return {Bytes.data(), Bytes.size()}; }
};

// Each byte is the sum of a character in upper case and in lower case.
constexpr Tag MakeTag(std::string_view name)
{
    constexpr int caseDistance = 'a' - 'A';

    Tag tag = {};
    for (size_t i = 0; i < TagSize; ++i) {
        const char character = name[i];
        const int upper = character >= 'a' && character <= 'z' ? character - caseDistance : character;
        const int lower = character >= 'A' && character <= 'Z' ? character + caseDistance : character;
        tag.Bytes[i] = static_cast<char>(upper + lower);
    }
    return tag;
}

constexpr Tag MakeLinkTag(std::string_view table, std::string_view linkedTable)
{
    const char name[TagSize] = {table[0], table[1], '-', linkedTable[0], linkedTable[1]};
    return MakeTag({name, TagSize});
}

inline constexpr Tag FileTag = MakeTag("DAYLM");
inline constexpr Tag TasksTag = MakeTag(TaskRecord::Table);
inline constexpr Tag AssigneesTag = MakeTag(AssigneeRecord::Table);
inline constexpr Tag LinksTag = MakeLinkTag(TaskRecord::Table, TaskRecord::LinkedTable);

constexpr bool StartsWithSectionTag(std::string_view bytes)
{
    return bytes.starts_with(TasksTag) || bytes.starts_with(AssigneesTag) || bytes.starts_with(LinksTag);
}
