#pragma once

#include "platform/os/File.h"

#include <vector>

// What one installation has made, so that a failure can take it back: the folders and files that it created are
// removed. Unless it is kept, it is taken back when it goes.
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
    // The installation is complete.
    void Keep() { IsDone = true; }
    void TakeBack();

private:
    std::vector<Path> Folders;
    std::vector<Path> Files;
    bool IsDone = false;
};
