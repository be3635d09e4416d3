#pragma once

#include "platform/os/File.h"

#include <vector>

// What one installation has made, so that a failure can take it back: the folders and files that it created are
// removed, and the files that it replaced are put back. Unless it is kept, it is taken back when it goes.
class Undo {
public:
    Undo() = default;
    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;
    ~Undo();

    // Creates the folder and its missing parents. At a failure, a box says which one and why.
    [[nodiscard]] bool MakeFolders(const Path& folder);
    // A file that took a name where nothing stood.
    void Created(const Path& file) { Files.push_back(file); }
    // A file that took the place of what stood there, which waits under the name `kept`.
    void Replaced(const Path& file, const Path& kept) { Kept.push_back({file, kept}); }
    // The installation is complete: what was replaced goes.
    void Keep();
    void TakeBack();

private:
    struct KeptFile {
        Path File;
        Path Kept;
    };

    std::vector<Path> Folders;
    std::vector<Path> Files;
    std::vector<KeptFile> Kept;
    bool IsDone = false;
};
