#pragma once

#include "store/engine/DbDescriptor.h"

// Reading and writing the slots of an open file where they are.

// Fills `records`, whose size says how many slots are wanted.
TextId DbReadSlots(DbDescriptor& descriptor, const DbTable& table, SlotNumber first, std::span<char> records);

// Writes one slot in one call and, unless in a batch, flushes it. After a failure the slot is given back what it held,
// at once if the system allows it and otherwise before the file is next read or written.
TextId DbWriteSlot(DbDescriptor& descriptor, const DbTable& table, SlotNumber slot, std::string_view record);

// Puts back the slot of a failed write, if there is one.
[[nodiscard]] bool DbRestoreSlot(DbDescriptor& descriptor);

// Flushes what a batch has written.
TextId DbCommit(DbDescriptor& descriptor);
