// Writes small calendars of every version, with every kind of rule and view, into the directory that it is given.

#include "store/engine/Encoding.h"
#include "store/engine/Tags.h"
#include "tests/support/plain/Sandbox.h"
#include "tests/support/plain/Tasks.h"

namespace {

std::string Sections(const RecurrenceRule& rule)
{
    // Event, phase, deadline, anniversary and action item give one task of each kind, and only the
    // first takes the rule under test.
    const DayNumber day = Date(2024, February, 29);
    TaskRecord tasks[] = {Event("Review", day, 930, 1030), Phase("Build", day - 9, Date(2038, April, 1)),
                          Deadline("Ship", day), Anniversary("Founded", day), ActionItem("Call", day, day + 3)};
    tasks[0].Recurrence = rule;

    std::string table(TasksTag);
    RecordId id = NoRecord;
    for (TaskRecord& task : tasks) {
        task.Id = ++id;
        table += Encode(task);
    }
    // Ids 1 and 2 exist among the tasks as well as the assignees, so neither link dangles. Zero
    // bytes the size of one task record stand between the last task and the assignees.
    return table + std::string(StoredSize<TaskRecord>, '\0') + std::string(AssigneesTag)
           + Encode(AssigneeRecord{1, "Ann"}) + Encode(AssigneeRecord{2, "Bob"}) + std::string(LinksTag)
           + Encode(TaskAssigneeLink{1, 2}) + Encode(TaskAssigneeLink{2, 1});
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return EXIT_FAILURE;

    using Rule = RecurrenceRule;
    const std::string headers[] = {
        Encode(FileHeader{.Stamp = {3, 1}}),
        Encode(FileHeader{.Stamp = {2, 2}}).substr(0, 194),
        Encode(FileHeader{.Stamp = {2, 1}}).substr(0, StoredSize<FileStamp>),
    };
    // The last rule asks for day 31 in February and May, so one of its months lacks the day.
    const Rule rules[] = {
        {Rule::NonRecurring},
        {Rule::Yearly},
        {Rule::Yearly | Rule::YearlyByWeekday},
        {Rule::DaysOfWeek | Rule::WeekdayBit(Friday) | Rule::WeekBit(Rule::LastWeek)},
        EveryDays(3, Date(2026, June, 1)),
        {Rule::FixedInterval | Rule::IntervalInMonths, NoDate, 5},
        {Rule::DayOfMonth | Rule::MonthBit(February) | Rule::MonthBit(May), NoDate, 31},
    };
    int count = 0;
    // The count is shared by both loops below and rises before use, so names run on from seed-1
    // without a gap: 3 headers with 7 rules each fill seed-1 to seed-21.
    const auto write = [&](const std::string& header, const Rule& rule) {
        WriteFile(Path(argv[1]) / ("seed-" + std::to_string(++count)), std::string(FileTag) + header + Sections(rule));
    };
    for (const std::string& header : headers) {
        for (const Rule& rule : rules)
            write(header, rule);
    }
    // View kinds are single bits, so doubling visits 1, 2, 4 and so on, up to and including
    // ActionList.
    for (int bit = 1; bit <= static_cast<int>(ViewKind::ActionList); bit *= 2)
        write(Encode(FileHeader{{3, 1}, {.ViewKind = static_cast<ViewKind>(bit)}}), EveryDays(1));
    return EXIT_SUCCESS;
}
