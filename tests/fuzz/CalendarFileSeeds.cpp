// Writes small calendars into the directory that it is given: one as the program writes it, and the same damaged in
// the ways that files are, with sections repeated, out of order or shifted, and text that holds the bytes of tags.

#include "store/engine/Encoding.h"
#include "store/engine/Tags.h"
#include "tests/support/plain/Sandbox.h"
#include "tests/support/plain/Tasks.h"

namespace {

// A table is its tag followed directly by the records, with no count or length between them.
std::string Table(const Tag& tag, const std::vector<std::string>& records)
{
    std::string table(tag);
    for (const std::string& record : records)
        table += record;
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return EXIT_FAILURE;

    // Serves as description, notes and assignee name below, so a reader that merely searches for
    // tags would find them inside records.
    const std::string tags = std::string(LinksTag) + std::string(AssigneesTag) + std::string(TasksTag);
    const DayNumber day = Date(2024, February, 29);
    TaskRecord tasks[] = {Event("Review", day, 930, 1030), Phase("Build", day - 9, Date(2038, April, 1)),
                          ActionItem("Call", day, day + 3), Deadline(tags, day)};
    tasks[0].Recurrence = EveryDays(7, Date(2026, June, 1));
    tasks[3].Notes = tags;
    std::vector<std::string> taskSlots;
    RecordId id = NoRecord;
    for (TaskRecord& task : tasks) {
        task.Id = ++id;
        taskSlots.push_back(Encode(task));
    }
    // Adds a slot of zero bytes after the four tasks, so the table also holds one without a task.
    taskSlots.emplace_back(StoredSize<TaskRecord>, '\0');
    // Goes in front of each layout, so the damage begins only after an intact header.
    const std::string head = std::string(FileTag) + Encode(FileHeader{.Stamp = {3, 1}});
    const std::string taskTable = Table(TasksTag, taskSlots);
    const std::string assigneeTable =
        Table(AssigneesTag, {Encode(AssigneeRecord{1, "Ann"}), Encode(AssigneeRecord{2, tags})});
    const std::string links = Table(
        LinksTag, {Encode(TaskAssigneeLink{1, 2}), Encode(TaskAssigneeLink{2, 1}), Encode(TaskAssigneeLink{4, 2})});

    // The first layout is the undamaged one. Stray text of seven and two bytes shifts the sections
    // after it, the cut takes 100 bytes off the end of the task table, and the last layout repeats
    // the task with id 1 three times.
    const std::string layouts[] = {
        taskTable + assigneeTable + links,
        taskTable + taskTable + assigneeTable + links,
        assigneeTable + taskTable + links,
        links + assigneeTable + taskTable,
        taskTable + "strays!" + assigneeTable + "\1\2" + links,
        taskTable + assigneeTable + links + links,
        taskTable.substr(0, taskTable.size() - 100),
        Table(TasksTag, {taskSlots[0], taskSlots[0], taskSlots[0]}) + assigneeTable,
    };
    int count = 0;
    // The files are numbered from seed-1 to seed-8 in the order of the layouts.
    for (const std::string& layout : layouts)
        WriteFile(Path(argv[1]) / ("seed-" + std::to_string(++count)), head + layout);
    return EXIT_SUCCESS;
}
