#pragma once

#include "store/engine/DbDescriptor.h"

// Reading and writing the slots of an open file where they are.

// Fills `records`, whose size says how many slots are wanted.
TextId DbReadSlots(DbDescriptor& descriptor, const DbTable& table, SlotNumber first, std::span<char> records);

// Writes slots that lie one after another in one call and, unless in a batch, flushes them. After a failure they are
// given back what they held, at once if the system allows it and otherwise before the file is next read or written.
TextId DbWriteSlots(DbDescriptor& descriptor, const DbTable& table, SlotNumber first, std::string_view records);
TextId DbWriteSlot(DbDescriptor& descriptor, const DbTable& table, SlotNumber slot, std::string_view record);

// Puts back the slot of a failed write, if there is one.
[[nodiscard]] bool DbRestoreSlot(DbDescriptor& descriptor);

// Flushes what a batch has written.
TextId DbCommit(DbDescriptor& descriptor);
