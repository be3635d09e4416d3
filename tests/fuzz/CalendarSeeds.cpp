// Writes small calendars of every version and with every kind of rule into the directory that it is given.

#include "store/engine/Encoding.h"
#include "store/engine/Tags.h"
#include "tests/support/plain/Sandbox.h"
#include "tests/support/plain/Tasks.h"

namespace {

std::string Sections(const RecurrenceRule& rule)
{
    TaskRecord event = Event("Review", Date(2024, February, 29), 930, 1030);
    event.Id = 1;
    event.Recurrence = rule;
    TaskRecord phase = Phase("Build", Date(2038, March, 1), Date(2038, April, 1));
    phase.Id = 2;
    return std::string(TasksTag) + Encode(event) + Encode(phase) + std::string(StoredSize<TaskRecord>, '\0')
           + std::string(AssigneesTag) + Encode(AssigneeRecord{1, "Ann"}) + Encode(AssigneeRecord{2, "Bob"})
           + std::string(LinksTag) + Encode(TaskAssigneeLink{1, 2}) + Encode(TaskAssigneeLink{2, 1});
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
    for (const std::string& header : headers) {
        for (const Rule& rule : rules)
            WriteFile(Path(argv[1]) / ("seed-" + std::to_string(++count)),
                      std::string(FileTag) + header + Sections(rule));
    }
    return EXIT_SUCCESS;
}
