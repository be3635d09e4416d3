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
    if (offset < Start || offset > end || (offset - Start + count > Buffer.size() && !HoldsTheEnd))
        MoveTo(offset);
    return std::string_view(Buffer).substr(offset - Start, count);
}

std::optional<int64_t> FileWindow::Find(std::string_view wanted, int64_t from)
{
    // The pieces overlap, so that a match across the edge of one lies within the next.
    for (int64_t offset = from;; offset += Capacity - wanted.size()) {
        const std::string_view piece = At(offset, Capacity);
        if (const size_t position = piece.find(wanted); position != std::string_view::npos)
            return offset + position;
        if (piece.size() < Capacity)
            return std::nullopt;
    }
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
