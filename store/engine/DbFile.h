#pragma once

#include "store/engine/DbDescriptor.h"

// Creating, opening and saving a calendar file. A descriptor that could not be created or opened is closed.
//
// `predecessor`, which may be null, is the calendar that is about to be closed in favour of this one. When both are the
// same file they share its lock.

// Replaces any file of that name with an empty calendar, and leaves it open for writing.
TextId DbCreate(DbDescriptor& descriptor, DbDescriptor* predecessor);
// Changes no byte of the file.
TextId DbOpen(DbDescriptor& descriptor, File::Access access, const DbDescriptor* predecessor);
// Gives an open file of an older version the current header, with default settings.
TextId UpgradeCalendarFile(DbDescriptor& descriptor);
// Stores the header and the links. There is nothing to do for a closed descriptor.
TextId DbSave(DbDescriptor& descriptor, bool headerOnly);
// Stores the links where they differ from the stored ones, and leaves the stored header as it is.
TextId DbSaveLinks(DbDescriptor& descriptor);
void DbClose(DbDescriptor& descriptor);
