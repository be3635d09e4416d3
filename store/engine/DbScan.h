#pragma once

#include "store/engine/DbDescriptor.h"

// Reads the header and builds the indexes of a descriptor that has nothing yet but its stream. Of a damaged file it
// takes what can be read: a missing section is an empty one, and a slot that is cut short does not count.
TextId DbScanFile(DbDescriptor& descriptor);
