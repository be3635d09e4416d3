/*
 * Serves small reads from one buffered piece of the file and moves that piece only when the bytes
 * asked for lie outside it. A failed read is final: the buffer stays empty and the file is not
 * tried again.
 */
#include "store/engine/FileWindow.h"

#include <algorithm>

FileWindow::FileWindow(const File& file, int64_t size)
    : Source(file)
    , Size(size)
{
}

std::string_view FileWindow::At(int64_t offset, size_t count)
{
    const int64_t end = Start + std::ssize(Buffer);
    // At the end of the file a short answer is right, so HoldsTheEnd prevents a useless reread.
    if (offset < Start || offset > end || (offset - Start + count > Buffer.size() && !HoldsTheEnd))
        MoveTo(offset);
    return std::string_view(Buffer).substr(offset - Start, count);
}

void FileWindow::MoveTo(int64_t offset)
{
    Buffer.resize(std::clamp<int64_t>(Size - offset, 0, Capacity));
    const std::optional<size_t> count = Failed ? std::nullopt : Source.ReadAt(offset, Buffer);
    Buffer.resize(count.value_or(0));
    Start = offset;
    Failed = !count;
    HoldsTheEnd = count && offset + std::ssize(Buffer) >= Size;
}
