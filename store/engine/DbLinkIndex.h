#pragma once

#include "store/engine/Records.h"

#include <vector>

// The links from tasks to assignees, hashed by task. Its order is that of the file's link section: bucket by bucket,
// and within a bucket a new link takes the first place that a removed one has left.
struct DbLinkIndex {
    static constexpr size_t BucketCount = 100;

    struct Bucket {
        std::vector<TaskAssigneeLink> Places; // An empty place has no task.
        size_t FirstEmpty = 0;                // No place before this one is empty.
    };

    // None until the first link comes, and then BucketCount: most calendars that are opened and closed have none.
    std::vector<Bucket> Buckets;
};

void IdxInsert(DbLinkIndex& index, TaskAssigneeLink link);
// Removes the first link that is equal, if there is one.
void IdxDelete(DbLinkIndex& index, TaskAssigneeLink link);
void IdxDeleteLinksFrom(DbLinkIndex& index, RecordId task);
void IdxDeleteLinksTo(DbLinkIndex& index, RecordId assignee);

std::vector<TaskAssigneeLink> IdxAllLinks(const DbLinkIndex& index);
// The assignees of a task, in the reverse of the index's order.
std::vector<RecordId> IdxLinkedIds(const DbLinkIndex& index, RecordId task);
// The first of IdxLinkedIds, or NoRecord, for every task id up to the highest that has a link.
std::vector<RecordId> IdxFirstLinkedIds(const DbLinkIndex& index);
