#include "store/schedule/TaskIndex.h"

#include "store/schedule/TaskSearch.h"
#include "tests/support/plain/Sandbox.h"
#include "tests/support/plain/Tasks.h"

#include <gmock/gmock.h>

namespace {

const DayNumber Day = Date(1996, March, 15);

TVitalTaskInfo Summary(TaskKey key, std::string description, std::string assignee = {}, std::string notes = {})
{
    TaskRecord task = Event(std::move(description), Day);
    task.Id = key.Id;
    task.Notes = std::move(notes);
    return {key.File, task, std::move(assignee), Day};
}

std::string Listed(const TaskIndex& index)
{
    std::string text;
    for (const TVitalTaskInfo& task : index)
        text += std::to_string(task.Source) + task.Description + task.Assignee + " ";
    return text;
}

} // namespace

TEST(TaskIndex, KeepsOneSummaryForEachKeyInOrder)
{
    TaskIndex index;
    index.Add(Summary({2, 1}, "d"));
    index.Add(Summary({1, 40000}, "c"));
    index.Add(Summary({1, 1}, "a"));
    index.Add(Summary({1, 7}, "old"));
    index.Add(Summary({1, 7}, "b"));
    index.Remove({1, 2});
    EXPECT_EQ(Listed(index), "1a 1b 1c 2d ");

    index.Remove({1, 1});
    EXPECT_EQ(index.Find({1, 1}), nullptr);
    EXPECT_EQ(index.Find({2, 1})->Description, "d");
}

TEST(TaskIndex, FilesMayBeLoadedInAnyOrderAndAgain)
{
    const TempDirectory directory;
    WriteCalendar(directory / "a.DLM", {{Event("a", Day), "Ann"}, Deadline("b", Day)});
    RecordedErrors errors;
    TDataBase database(directory / "a.DLM", errors);
    ASSERT_TRUE(database.Open(TDataBase::OpenMode::ReadOnly));

    TaskIndex index;
    for (const FileId source : {3, 1, 2, 1})
        EXPECT_TRUE(index.Load(database, source));
    EXPECT_EQ(Listed(index), "1aAnn 1b 2aAnn 2b 3aAnn 3b ");
}

TEST(TaskSearch, FindsEachTaskOnceInTheChosenFieldsWhateverTheCase)
{
    TaskIndexes tasks;
    tasks.SharedTasks.Add(Summary({1, 1}, "CAF\xC9", "", "ask bob"));
    tasks.OwnTasks.Add(Summary({OwnFile, 1}, "Lunch", "Bobby"));
    tasks.OwnTasks.Add(Summary({OwnFile, 2}, "Call BOB", "Bob"));

    const struct {
        const char* Text;
        SearchFields Fields;
        std::vector<TaskKey> Found;
    } cases[] = {
        {"bob", {}, {{OwnFile, 1}, {OwnFile, 2}, {1, 1}}},
        {"bob", {true, false, false}, {{OwnFile, 2}}},
        {"bob", {false, true, false}, {{OwnFile, 1}, {OwnFile, 2}}},
        {"bob", {false, false, true}, {{1, 1}}},
        {"caf\xE9", {}, {{1, 1}}},
        {"", {}, {}},
    };
    for (const auto& [text, fields, found] : cases)
        EXPECT_EQ(SearchTasks(tasks, text, fields), found) << text;
}
