/*
 * Builds a Windows metafile in memory as a string of words. Set and Select ask Changes first, so
 * that what is already in force costs no record, and Add writes the rest while noting the longest.
 * Finish comes last, since the header in front needs totals that are known only once the deletions
 * and the end record are in, and it moves the body out.
 */
#include "platform/ui/MetafileRecords.h"

namespace {

constexpr size_t WordSize = 2;
constexpr int WordBits = 16;

std::string DoubleWord(size_t number)
{
    return Words({static_cast<uint16_t>(number), static_cast<uint16_t>(number >> WordBits)});
}

} // namespace

std::string Words(std::initializer_list<int> numbers)
{
    std::string bytes;
    for (const int number : numbers)
        bytes += {static_cast<char>(number), static_cast<char>(number >> WordBits / 2)};
    return bytes;
}

void MetafileRecords::Add(MetafileFunction function, std::string_view parameters)
{
    constexpr size_t headWords = 3;
    // A record's size counts its own head, two words for the size and one for the function, so one
    // parameter makes 4 words.
    const size_t words = headWords + parameters.size() / WordSize;
    Body.append(DoubleWord(words)).append(Words({static_cast<int>(function)})).append(parameters);
    LongestRecord = std::max(LongestRecord, words);
}

bool MetafileRecords::Changes(MetafileFunction function, const std::string& parameters)
{
    std::string& current = Current[function];
    if (current == parameters)
        return false;
    current = parameters;
    return true;
}

void MetafileRecords::Set(MetafileFunction function, const std::string& parameters)
{
    if (Changes(function, parameters))
        Add(function, parameters);
}

void MetafileRecords::Select(MetafileFunction create, const std::string& parameters)
{
    if (!Changes(create, parameters))
        return;
    // A reader puts a new object in the lowest free place, and none is freed before the end.
    const auto [object, isNew] = Objects.try_emplace({create, parameters}, static_cast<int>(Objects.size()));
    // The place is the table's size before the insertion: 0 for the first object, 1 for the next,
    // in the order of their create records.
    if (isNew)
        Add(create, parameters);
    Add(MetafileFunction::SelectObject, Words({object->second}));
}

std::string MetafileRecords::Finish()
{
    const int objectCount = static_cast<int>(Objects.size());
    for (int object = 0; object < objectCount; ++object)
        Add(MetafileFunction::DeleteObject, Words({object}));
    Add(MetafileFunction::EndOfFile, {});

    constexpr int memoryMetafile = 1;
    constexpr int headerWords = 9;
    constexpr int version = 0x0300;
    // The words add up to the nine declared: 3, then 2, 1, 2 and a closing 1.
    const std::string header = Words({memoryMetafile, headerWords, version})
                               + DoubleWord(headerWords + Body.size() / WordSize) + Words({objectCount})
                               + DoubleWord(LongestRecord) + Words({0});
    return header + std::move(Body);
}

std::string PlaceableHeader(TSize size)
{
    constexpr int keyLow = 0xCDD7;
    constexpr int keyHigh = 0x9AC6;
    constexpr int unitsPerInch = 2540;
    // An exclusive or of the ten words in front of it. The zeros would not change it, so they are
    // left out.
    const int checksum = keyLow ^ keyHigh ^ size.Width ^ size.Height ^ unitsPerInch;
    return Words({keyLow, keyHigh, 0, 0, 0, size.Width, size.Height, unitsPerInch, 0, 0, checksum});
}
