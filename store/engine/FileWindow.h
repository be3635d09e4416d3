#pragma once

#include "platform/os/File.h"

// Reads a file in small pieces with few calls to the system, by holding one large piece of it at a time.
class FileWindow {
public:
    static constexpr size_t Capacity = 64 << 10;

    // `size` is that of the file.
    FileWindow(const File& file, int64_t size);

    // Up to Capacity bytes, valid until the next call. They are fewer than `count` at the end of the file, and none
    // once reading has failed.
    std::string_view At(int64_t offset, size_t count);

    bool HasFailed() const { return Failed; }

private:
    void MoveTo(int64_t offset);

    const File& Source;
    int64_t Size;
    std::string Buffer;
    int64_t Start = 0;
    bool Failed = false;
    bool HoldsTheEnd = false; // The piece read last reaches the end of the file.
};
