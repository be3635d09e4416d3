#pragma once

#include "store/engine/DbCursor.h"
#include "store/engine/DbDescriptor.h"

// How a rewritten file differs from the old one.
struct DbChanges {
    std::optional<FileHeader> Header;
    std::map<const DbTable*, SlotNumber> AddedSlots;
    DbCursor DeletedRecord;
    std::optional<std::vector<TaskAssigneeLink>> Links;
};

// Makes all the changes or none, by writing a new file and renaming it over the old. The new file is locked before it
// gets the name, so that no other copy of the program finds the calendar free in between.
//
// Only one failure comes after the changes are made, in the file and in the descriptor: that of flushing the directory.
TextId DbRewrite(DbDescriptor& descriptor, DbChanges changes);
