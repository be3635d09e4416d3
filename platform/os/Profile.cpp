/*
 * Holds an INI file as a list of raw lines and finds sections and keys by scanning that list
 * afresh on each call. The constructor splits the file, lookups go through FindSection and then
 * FindKey, Set and RemoveSection edit the list, and Save joins it again behind the byte-order
 * mark. Nothing reaches the disk before Save. The indexes in a Range go stale as soon as a line is
 * inserted before its end or erased.
 */
#include "platform/os/Profile.h"

#include "platform/os/FileReplacement.h"
#include "platform/os/Strings.h"

#include <algorithm>

namespace {

// Some editors begin a file saved as UTF-8 with this.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// What follows the closing bracket is ignored: "[ A ] ; x" gives "A". "[]" is a heading with an
// empty name, not a missing one. The result points into `line`.
std::optional<std::string_view> SectionOf(std::string_view line)
{
    line = Trimmed(line);
    const size_t close = line.find(']');
    if (!line.starts_with('[') || close == std::string_view::npos)
        return std::nullopt;
    return Trimmed(line.substr(1, close - 1));
}

// Empty for a line that holds no key.
std::string_view KeyOf(std::string_view line)
{
    // A comment such as "; a=1" holds no key, and neither does "=1", whose name is empty.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || Trimmed(line).starts_with(';'))
        return {};
    return Trimmed(line.substr(0, equals));
}

std::string_view ValueOf(std::string_view line)
{
    // Blanks around the value are kept, so "a = b" gives " b". The line must come from FindKey,
    // which answers with lines that hold an equals sign.
    line.remove_prefix(line.find('=') + 1);
    return line.substr(0, line.find_first_of("\r\n"));
}

} // namespace

Profile::Profile(Path path)
    : FileName(std::move(path))
{
    const std::optional<std::string> content = ReadWholeFile(FileName);
    if (!content) {
        // A file that exists but cannot be read leaves the profile empty, and Save then refuses,
        // so that the empty profile does not replace the real content.
        IsReadable = !PathExists(FileName);
        return;
    }

    std::string_view rest = *content;
    if (rest.starts_with(ByteOrderMark)) {
        Mark = ByteOrderMark;
        rest.remove_prefix(Mark.size());
    }
    // Without another LF, find gives npos and the minimum picks the last character, so the
    // remainder becomes the last line: "a\nb" splits into "a\n" and "b".
    for (; !rest.empty(); rest.remove_prefix(Lines.back().size()))
        Lines.emplace_back(rest.substr(0, std::min(rest.find('\n'), rest.size() - 1) + 1));
    // The first line decides the line end of all that Set writes; lines already there keep their
    // own.
    if (!Lines.empty() && Lines.front().ends_with("\r\n"))
        LineEnd = "\r\n";
    // An unfinished last line is ended here, or a line added after it would run on in it.
    if (!Lines.empty() && !Lines.back().ends_with('\n'))
        Lines.back() += LineEnd;
}

bool Profile::HasSection(std::string_view section) const
{
    return FindSection(section).has_value();
}

std::vector<std::string> Profile::Keys(std::string_view section) const
{
    std::vector<std::string> keys;
    // A key that stands twice is listed twice, though Get and Set reach its first line only.
    if (const std::optional<Range> range = FindSection(section)) {
        for (size_t line = range->Heading + 1; line < range->End; ++line) {
            if (const std::string_view key = KeyOf(Lines[line]); !key.empty())
                keys.emplace_back(key);
        }
    }
    return keys;
}

std::string Profile::Get(std::string_view section, std::string_view key, std::string_view fallback) const
{
    const std::optional<Range> range = FindSection(section);
    const std::optional<size_t> line = range ? FindKey(*range, key) : std::nullopt;
    return std::string(line ? ValueOf(Lines[*line]) : fallback);
}

void Profile::Set(std::string_view section, std::string_view key, std::string_view value)
{
    if (value.find_first_of("\r\n") != std::string_view::npos)
        value = {};

    std::optional<Range> range = FindSection(section);
    if (!range) {
        // A new section goes to the end of the file and at first spans just its heading, so the
        // key lands right below it.
        Lines.push_back(std::string("[").append(section).append("]").append(LineEnd));
        range = Range{Lines.size() - 1, Lines.size()};
    }

    if (const std::optional<size_t> found = FindKey(*range, key)) {
        std::string& line = Lines[*found];
        // All up to the equals sign stays, with the key's old spelling: setting "Key = 1" to "2"
        // gives "Key =2". The erased part includes the line end, which is therefore added again.
        line.erase(line.find('=') + 1).append(value).append(LineEnd);
        return;
    }

    // Blank lines that part this section from the next stay at its end.
    size_t place = range->End;
    // The heading is never blank, so the loop stops there at the latest.
    while (Trimmed(Lines[place - 1]).empty())
        --place;
    Lines.insert(Lines.begin() + place, std::string(key).append("=").append(value).append(LineEnd));
}

void Profile::RemoveSection(std::string_view section)
{
    // Sections of the same name are all removed. Each erase shifts the lines behind it, hence the
    // new search every time.
    while (const std::optional<Range> range = FindSection(section))
        Lines.erase(Lines.begin() + range->Heading, Lines.begin() + range->End);
}

bool Profile::Save() const
{
    std::string content = Mark;
    for (const std::string& line : Lines)
        content += line;
    return IsReadable && MakeDirectories(FileName.parent_path()) && ReplaceFile(FileName, content);
}

std::optional<Profile::Range> Profile::FindSection(std::string_view section) const
{
    const auto heading = std::ranges::find_if(Lines, [&](const std::string& line) {
        const std::optional<std::string_view> name = SectionOf(line);
        return name && EqualIgnoringCase(*name, section);
    });
    if (heading == Lines.end())
        return std::nullopt;

    // A section runs to the next heading of whatever name, or to the end of the file. Of several
    // sections with one name, the first is found.
    const auto end = std::find_if(heading + 1, Lines.end(), [](auto& line) { return SectionOf(line).has_value(); });
    return Range{static_cast<size_t>(heading - Lines.begin()), static_cast<size_t>(end - Lines.begin())};
}

std::optional<size_t> Profile::FindKey(Range section, std::string_view key) const
{
    for (size_t line = section.Heading + 1; line < section.End; ++line) {
        const std::string_view name = KeyOf(Lines[line]);
        if (!name.empty() && EqualIgnoringCase(name, key))
            return line;
    }
    return std::nullopt;
}
