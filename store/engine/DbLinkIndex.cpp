/*
 * Stores links in buckets chosen by task, and blanks a removed link instead of erasing it, so that
 * the others keep their places and order. FirstEmpty is where insertion starts looking for a blank
 * place; removal lowers it and insertion moves it on. Work on one task touches one bucket, while
 * removal by assignee goes through them all.
 */
#include "store/engine/DbLinkIndex.h"

#include <algorithm>

namespace {

// Null before the first link.
auto* BucketOf(auto& index, RecordId task)
{
    // Tasks 5 and 105 share bucket 5, so callers must still compare the task of each place.
    return index.Buckets.empty() ? nullptr : &index.Buckets[task % DbLinkIndex::BucketCount];
}

void EmptyPlace(DbLinkIndex::Bucket& bucket, TaskAssigneeLink& place)
{
    place = {};
    // The index comes from the address, so `place` must be a reference into this bucket's Places.
    bucket.FirstEmpty = std::min<size_t>(bucket.FirstEmpty, &place - bucket.Places.data());
}

} // namespace

void IdxInsert(DbLinkIndex& index, TaskAssigneeLink link)
{
    if (index.Buckets.empty())
        index.Buckets.resize(DbLinkIndex::BucketCount);
    auto& [places, firstEmpty] = *BucketOf(index, link.Task);
    // With places 0 and 2 taken and FirstEmpty at 1, a link goes into 1. The next one skips 2 and
    // is appended as 3. Equal links are not looked for, so a second copy gets its own place.
    while (firstEmpty < places.size() && places[firstEmpty].Task != NoRecord)
        ++firstEmpty;
    if (firstEmpty == places.size())
        places.emplace_back();
    places[firstEmpty++] = link;
}

void IdxDelete(DbLinkIndex& index, TaskAssigneeLink link)
{
    DbLinkIndex::Bucket* bucket = BucketOf(index, link.Task);
    if (!bucket)
        return;
    const auto place = std::ranges::find(bucket->Places, link);
    if (place != bucket->Places.end())
        EmptyPlace(*bucket, *place);
}

void IdxDeleteLinksFrom(DbLinkIndex& index, RecordId task)
{
    DbLinkIndex::Bucket* bucket = BucketOf(index, task);
    if (!bucket)
        return;
    for (TaskAssigneeLink& place : bucket->Places) {
        if (place.Task == task)
            EmptyPlace(*bucket, place);
    }
}

void IdxDeleteLinksTo(DbLinkIndex& index, RecordId assignee)
{
    for (DbLinkIndex::Bucket& bucket : index.Buckets) {
        for (TaskAssigneeLink& place : bucket.Places) {
            // Nothing is erased, so the loops can go on over the same vectors.
            if (place.Assignee == assignee)
                EmptyPlace(bucket, place);
        }
    }
}

std::vector<TaskAssigneeLink> IdxAllLinks(const DbLinkIndex& index)
{
    std::vector<TaskAssigneeLink> links;
    // Leaves out the blank places, which equal a default link because EmptyPlace resets both ends.
    for (const DbLinkIndex::Bucket& bucket : index.Buckets)
        std::ranges::remove_copy(bucket.Places, std::back_inserter(links), TaskAssigneeLink{});
    return links;
}

std::vector<RecordId> IdxLinkedIds(const DbLinkIndex& index, RecordId task)
{
    std::vector<RecordId> ids;
    const DbLinkIndex::Bucket* bucket = BucketOf(index, task);
    if (!bucket)
        return ids;
    for (const TaskAssigneeLink& place : bucket->Places) {
        if (place.Task == task)
            ids.push_back(place.Assignee);
    }
    // Later places come first, which IdxFirstLinkedIds must match.
    std::ranges::reverse(ids);
    return ids;
}

std::vector<RecordId> IdxFirstLinkedIds(const DbLinkIndex& index)
{
    const std::vector<TaskAssigneeLink> links = IdxAllLinks(index);
    size_t count = 0;
    // The highest task id plus one makes room to use ids as positions: a highest task of 7 gives 8
    // entries.
    for (const TaskAssigneeLink& link : links)
        count = std::max<size_t>(count, link.Task + 1);
    std::vector<RecordId> ids(count, NoRecord);
    // Later links overwrite earlier ones, so the last in index order stays, the one that
    // IdxLinkedIds puts first.
    for (const TaskAssigneeLink& link : links)
        ids[link.Task] = link.Assignee;
    return ids;
}
