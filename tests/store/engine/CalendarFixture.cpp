/*
 * Reads a whole calendar into one comparable value and builds calendar files byte by byte for the
 * engine tests. StateOf reads through a database that is already open, while StoredState opens the
 * path a second time, read-only, and so sees just what has reached the file. The functions in Raw
 * are made from one another, down to Words and Padded, and owe nothing to the engine's own writing
 * code.
 */
#include "tests/store/engine/CalendarFixture.h"

void PrintTo(const CalendarState& state, std::ostream* out)
{
    *out << "face " << state.ViewPrefs.FaceName << ", tasks";
    for (const auto& [id, task] : state.Tasks)
        *out << ' ' << id << '=' << task.Description;
    *out << ", assignees";
    for (const auto& [id, assignee] : state.Assignees)
        *out << ' ' << id << '=' << assignee.Name;
    *out << ", links " << testing::PrintToString(state.Links);
}

CalendarState StateOf(TDataBase& database)
{
    CalendarState state = {database.Header().ViewPrefs};
    for (const AssigneeRecord& assignee : database.ReadAssignees())
        state.Assignees[assignee.Id] = assignee;
    database.ForEachTask([&](TaskRecord&& task, const std::string&) { state.Tasks[task.Id] = task; });
    // ReadLinked follows the task that Navigate has just read, so the loops must be nested. They
    // move the read cursors of the caller's database. Links is a multiset, so a link that is read
    // twice shows up as a difference.
    for (auto task = database.Navigate<TaskRecord>(First); task; task = database.Navigate<TaskRecord>(Next)) {
        for (auto linked = database.ReadLinked(First); linked; linked = database.ReadLinked(Next))
            state.Links.emplace(task->Id, linked->Id);
    }
    return state;
}

CalendarState StoredState(const Path& path)
{
    RecordedErrors errors;
    TDataBase database(path, errors);
    EXPECT_TRUE(database.Open(ReadOnly));
    CalendarState state = StateOf(database);
    EXPECT_THAT(errors.Errors, testing::IsEmpty());
    return state;
}

namespace Raw {

std::string Zeros(size_t count)
{
    return Padded({}, count);
}

std::string Words(std::initializer_list<int> values)
{
    std::string bytes;
    // The low byte comes first: 258 gives 02 01.
    for (const int value : values)
        bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    return bytes;
}

std::string Long(uint32_t value)
{
    return Words({static_cast<int>(value & 0xFFFF), static_cast<int>(value >> 16)});
}

std::string Padded(std::string bytes, size_t size)
{
    // This cuts as well as pads: text too long for its record loses its end.
    bytes.resize(size);
    return bytes;
}

std::string Head(int major, int minor, size_t size)
{
    // The size leaves out the tag, so the default head takes 5 + 674 = 679 bytes.
    return FileTag + Padded(Words({major + 256 * minor}), size);
}

std::string Task(int id, const std::string& description)
{
    return Padded(Words({id, 1}) + description, 372);
}

std::string Assignee(int id, const std::string& name)
{
    return Padded(Words({id}) + name, 33);
}

std::string Sections()
{
    return TasksTag + Task(1, "One") + Zeros(372) + Task(2, "Two") + AssigneesTag + Assignee(1, "Ann")
           + Assignee(2, "Bob") + LinksTag + Words({1, 1, 2, 2});
}

} // namespace Raw

RecordId CalendarTest::AddTask(const std::string& description)
{
    TaskRecord task = {.Description = description};
    EXPECT_TRUE(Database.InsertRecord(task));
    return task.Id;
}

RecordId CalendarTest::AddAssignee(const std::string& name)
{
    AssigneeRecord assignee = {.Name = name};
    EXPECT_TRUE(Database.InsertRecord(assignee));
    return assignee.Id;
}
