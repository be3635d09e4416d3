#include "setup/steps/CompressedFile.h"

#include <cstdlib>
#include <cstring>
#include <mspack.h>

namespace {

// What libmspack takes for a file. It reads from `Source`, or it writes to `Bytes`.
struct Stream : mspack_file {
    const File* Source = nullptr;
    int64_t Position = 0;
    std::string Bytes;
};

Stream& StreamOf(mspack_file* file)
{
    return static_cast<Stream&>(*file);
}

int ReadStream(mspack_file* file, void* buffer, int size)
{
    Stream& stream = StreamOf(file);
    const std::optional<size_t> count =
        stream.Source->ReadAt(stream.Position, {static_cast<char*>(buffer), static_cast<size_t>(size)});
    if (!count)
        return -1;
    stream.Position += static_cast<int64_t>(*count);
    return static_cast<int>(*count);
}

// The library hands over one byte at a time, which is why they are gathered in memory.
int WriteStream(mspack_file* file, void* buffer, int size)
{
    StreamOf(file).Bytes.append(static_cast<const char*>(buffer), size);
    return size;
}

int SeekStream(mspack_file* file, off_t offset, int mode)
{
    // This format is only ever read from a known place onward.
    if (mode != MSPACK_SYS_SEEK_START)
        return -1;
    StreamOf(file).Position = offset;
    return 0;
}

// libmspack at work on one open file. The library reaches the outside only through the functions of the base.
class Decompressor : private mspack_system {
public:
    explicit Decompressor(const File& compressed)
        : mspack_system{
              .open = OpenStream,
              .close = [](mspack_file*) {},
              .read = ReadStream,
              .write = WriteStream,
              .seek = SeekStream,
              .tell = [](mspack_file* file) -> off_t { return StreamOf(file).Position; },
              .message = IgnoreMessage,
              .alloc = [](mspack_system*, size_t size) { return std::malloc(size); },
              .free = std::free,
              .copy = [](void* from, void* to, size_t size) { std::memcpy(to, from, size); },
          }
        , Input{{}, &compressed}
        , Library(mspack_create_szdd_decompressor(this))
        , Header(Library ? Library->open(Library, "") : nullptr)
    {
    }

    ~Decompressor()
    {
        if (Header)
            Library->close(Library, Header);
        mspack_destroy_szdd_decompressor(Library);
    }

    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    std::optional<char> MissingCharacter() const { return Header ? std::optional(Header->missing_char) : std::nullopt; }
    std::optional<int64_t> Length() const { return Header ? std::optional<int64_t>(Header->length) : std::nullopt; }

    std::optional<std::string> Extract()
    {
        if (!Header || Library->extract(Library, Header, "") != MSPACK_ERR_OK)
            return std::nullopt;
        // The library takes a file that was cut short for a whole one.
        if (std::ssize(Output.Bytes) != Header->length)
            return std::nullopt;
        return std::move(Output.Bytes);
    }

private:
    static mspack_file* OpenStream(mspack_system* system, const char*, int mode)
    {
        auto& self = static_cast<Decompressor&>(*system);
        return mode == MSPACK_SYS_OPEN_READ ? &self.Input : &self.Output;
    }

    static void IgnoreMessage(mspack_file*, const char*, ...) {}

    Stream Input;
    Stream Output = {};
    msszdd_decompressor* Library;
    msszddd_header* Header;
};

} // namespace

std::optional<std::string> ExpandedName(const Path& compressed)
{
    const std::optional<File> file = File::Open(compressed, File::Access::Read);
    const std::optional<char> missing = file ? Decompressor(*file).MissingCharacter() : std::nullopt;
    if (!missing)
        return std::nullopt;

    std::string name = compressed.filename();
    if (name.ends_with('_')) {
        name.pop_back();
        if (*missing != '\0')
            name += *missing;
    }
    return name;
}

std::optional<int64_t> ExpandedSize(const File& compressed)
{
    return Decompressor(compressed).Length();
}

std::optional<std::string> Expanded(const File& compressed)
{
    return Decompressor(compressed).Extract();
}
