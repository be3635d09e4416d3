/*
 * Opens calendars that are cut short, shifted, repeated or otherwise damaged, and checks what can
 * still be read from them. Most tests build their bytes with Raw, pass them to OpenUnchanged,
 * which leaves Database open, and then go on to change that same database. StoredState gives the
 * view from the disk and StateOf the view from memory, and the two are compared at chosen moments,
 * before or after Save.
 */
#include "platform/os/SystemCalls.h"
#include "tests/store/engine/CalendarFixture.h"

using namespace Raw;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;

namespace {

class DamagedFile : public CalendarTest {
protected:
    // Opening for writing must not repair anything by itself: the file has to hold the same bytes
    // after it has been opened and read. The database stays open for the caller.
    CalendarState OpenUnchanged(const std::string& bytes)
    {
        WriteFile(FileName, bytes);
        EXPECT_TRUE(Database.Open(ReadWrite));
        CalendarState state = StateOf(Database);
        EXPECT_EQ(ReadFile(FileName), bytes);
        return state;
    }

    // Takes the state by value and adds to it what the engine is about to be given, under the ids
    // that the engine picks. Needs Database open for writing.
    void ExpectAdditionsToReadBack(CalendarState expected)
    {
        const RecordId task = AddTask("Added");
        const RecordId assignee = AddAssignee("Added");
        Database.AddLink(task, assignee);
        // AddLink changes memory only, so the new link is in the file no sooner than this.
        EXPECT_TRUE(Database.Save());

        expected.Tasks[task] = {.Id = task, .Description = "Added"};
        expected.Assignees[assignee] = {assignee, "Added"};
        expected.Links.emplace(task, assignee);
        EXPECT_EQ(StoredState(FileName), expected);
    }
};

TEST_F(DamagedFile, WhatIsNoCalendarIsRefused)
{
    // The third case breaks off inside the two-byte version, and the last is one byte short of the
    // 674 that a header of version 3.1 takes.
    const struct {
        std::string Bytes;
        TextId Error;
    } cases[] = {
        {"", TextId::ReadFailed},
        {"Dear diary", TextId::NotACalendar},
        {FileTag + "\3", TextId::ReadFailed},
        {Head(3, 1, 673), TextId::ReadFailed},
    };
    for (const auto& [bytes, error] : cases) {
        WriteFile(FileName, bytes);
        EXPECT_FALSE(Database.Open(ReadWrite));
        EXPECT_THAT(Shown(), ElementsAre(error));
        EXPECT_EQ(ReadFile(FileName), bytes);
    }

    WriteFile(FileName, Head() + TasksTag);
    // This stretches the file to 64 GiB of zeros, which take up hardly any disk where the file
    // system supports holes. The size alone must get it refused.
    std::filesystem::resize_file(FileName, 1LL << 36);
    EXPECT_FALSE(Database.Open(ReadOnly));
    EXPECT_THAT(Shown(), ElementsAre(TextId::NotACalendar));
}

TEST_F(DamagedFile, AFileCutAnywhereKeepsItsWholeRecordsAndTakesNewOnes)
{
    const std::string sections = Sections();
    // Sections has 1205 bytes: the first task ends at 377, the empty slot at 749, the second task
    // at 1121, the assignees at 1159 and 1192, and the links at 1201 and 1205. So 376 holds no
    // whole task and 377 holds one, while 1199 stops halfway through the first link.
    const struct {
        size_t Length, Tasks, Assignees, Links;
    } cases[] = {
        {0, 0, 0, 0},    {3, 0, 0, 0},    {5, 0, 0, 0},    {376, 0, 0, 0},  {377, 1, 0, 0},
        {500, 1, 0, 0},  {800, 1, 0, 0},  {1121, 2, 0, 0}, {1124, 2, 0, 0}, {1170, 2, 1, 0},
        {1192, 2, 2, 0}, {1195, 2, 2, 0}, {1199, 2, 2, 0}, {1201, 2, 2, 1}, {1204, 2, 2, 1},
    };
    for (const auto& [length, tasks, assignees, links] : cases) {
        SCOPED_TRACE(length);
        const CalendarState state = OpenUnchanged(Head() + sections.substr(0, length));
        EXPECT_EQ(state.Tasks.size(), tasks);
        EXPECT_EQ(state.Assignees.size(), assignees);
        EXPECT_EQ(state.Links.size(), links);
        // The broken remainder must not shift what is written after it, or the new records would
        // be read back from the wrong place.
        ExpectAdditionsToReadBack(state);
    }
}

TEST_F(DamagedFile, TheFirstSectionIsFoundBehindAShortHeaderOrAGap)
{
    // The last puts the tag across the edge of the first piece that is read.
    for (const size_t headerSize : {4, 562, 700, 65528}) {
        SCOPED_TRACE(headerSize);
        // With 65528 the tag starts at 5 + 65528 = 65533 and runs across offset 65536.
        const CalendarState state = OpenUnchanged(Head(3, 0, headerSize) + Sections());
        EXPECT_THAT(state.Links, ElementsAre(Pair(1, 1), Pair(2, 2)));
        // Four bytes leave no room for view settings, so the defaults stand. The longer headers do
        // hold settings, all zero, and these differ from the defaults.
        EXPECT_EQ(state.ViewPrefs == ViewPrefsRecord(), headerSize == 4);
        ExpectAdditionsToReadBack(state);
    }
}

TEST_F(DamagedFile, ATableThatHasLostItsTagIsNotThrownAwayBySaving)
{
    // Spoiling one byte of the tag hides where the tasks begin, but the assignees must still be
    // found by their own tag.
    const CalendarState state = OpenUnchanged(Head() + Sections().replace(0, 1, "?"));
    EXPECT_EQ(state.Assignees.size(), 2U);
    ExpectAdditionsToReadBack(state);
    // Save writes the file anew, so the bytes of the second task survive only if they are carried
    // over.
    EXPECT_THAT(ReadFile(FileName), testing::HasSubstr(Task(2, "Two")));
}

TEST_F(DamagedFile, UnterminatedTextEndsWithItsField)
{
    // No text here has a zero byte to end it. The header keeps its first 4 bytes and gets 670
    // letters, 674 in all; the task is 2 + 370 bytes and the assignee 2 + 31. Each text must stop
    // at its own limit and not run on into the next field.
    const CalendarState state =
        OpenUnchanged(Head().substr(0, 9) + std::string(670, 'h') + TasksTag + Words({1}) + std::string(370, 't')
                      + AssigneesTag + Words({1}) + std::string(31, 'a'));
    EXPECT_EQ(state.ViewPrefs.FaceName, std::string(31, 'h'));
    EXPECT_THAT(state.ViewPrefs.Titles, testing::Each(std::string(39, 'h')));
    EXPECT_EQ(state.Tasks.at(1).Description, std::string(30, 't'));
    EXPECT_EQ(state.Tasks.at(1).Notes, std::string(300, 't'));
    EXPECT_EQ(state.Assignees.at(1).Name, std::string(30, 'a'));
}

TEST_F(DamagedFile, OfRecordsWithOneIdTheFirstCountsAndDeletingItBringsNoOtherToLight)
{
    const CalendarState state =
        OpenUnchanged(Head() + TasksTag + Task(7, "First") + Task(65535, "No id") + Task(7, "Second"));
    // The id 65535 is not a valid one, so that record is passed over.
    ASSERT_THAT(state.Tasks, ElementsAre(Key(7)));
    EXPECT_EQ(state.Tasks.at(7).Description, "First");

    // Both slots with id 7 must be cleared. If only the first were, the next reading would bring
    // up "Second".
    ASSERT_TRUE(Database.DeleteRecord<TaskRecord>(7));
    EXPECT_THAT(StoredState(FileName).Tasks, testing::IsEmpty());
}

TEST_F(DamagedFile, SectionsRepeatedShiftedOrOutOfOrderKeepAllTheyHoldAndAreSavedInTheUsualOrder)
{
    // Text that holds the bytes of every tag, in a name and in a note.
    const std::string tags = LinksTag + AssigneesTag + TasksTag;
    // The first 53 bytes keep the id and the description, and the second copy of the tags starts
    // right behind them. A search for tags that looked inside records would split the table here.
    const std::string tasks = Task(1, "One") + Padded(Task(2, tags).substr(0, 53) + tags, 372);
    const std::string moreTasks = Task(3, "Three") + Zeros(372);
    const std::string assignees = Assignee(1, "Ann") + Assignee(2, tags);
    const std::string links = Words({1, 1, 2, 2});
    const std::string moreLinks = Words({3, 1});
    const std::string taskTable = TasksTag + tasks + moreTasks;
    const std::string assigneeTable = AssigneesTag + assignees;
    const std::string linkSection = LinksTag + links + moreLinks;
    const std::string usual = taskTable + assigneeTable + linkSection;
    // Usual is the well-formed file that must give the same state. In the repeated table the
    // second copy keeps its slots and loses just its tag, so the slots are not merged.
    const struct {
        const char* Layout;
        std::string Damaged;
        std::string Usual;
    } cases[] = {
        {"tasks in two sections", TasksTag + tasks + TasksTag + moreTasks + assigneeTable + linkSection, usual},
        {"the task table twice", taskTable + taskTable + assigneeTable + linkSection,
         taskTable + tasks + moreTasks + assigneeTable + linkSection},
        {"assignees first", assigneeTable + taskTable + linkSection, usual},
        {"links before assignees", taskTable + linkSection + assigneeTable, usual},
        {"the reverse order", linkSection + assigneeTable + taskTable, usual},
        {"links in two sections", taskTable + assigneeTable + LinksTag + links + LinksTag + moreLinks, usual},
        {"seven stray bytes after the tasks", taskTable + "strays!" + assigneeTable + linkSection, usual},
        {"stray bytes after the assignees", taskTable + assigneeTable + "\1\2\3" + linkSection, usual},
        {"stray bytes in both places", taskTable + "\xC8\xA2" + assigneeTable + "\xC4" + linkSection, usual},
        {"cut inside a task", TasksTag + tasks + Task(3, "Three").substr(0, 200), TasksTag + tasks + AssigneesTag},
    };
    const Path usualFile = Directory / "Usual.DLM";
    for (const auto& [layout, damaged, usualForm] : cases) {
        SCOPED_TRACE(layout);
        WriteFile(usualFile, Head() + usualForm);
        // The expected state comes from reading the well-formed file, not from a list kept by
        // hand.
        CalendarState expected = StoredState(usualFile);
        EXPECT_EQ(OpenUnchanged(Head() + damaged), expected);

        const RecordId added = AddTask("Added");
        expected.Tasks[added] = {.Id = added, .Description = "Added"};
        // An inserted task is in the file before any Save, even while the layout is still the
        // damaged one.
        EXPECT_EQ(StoredState(FileName), expected);
        ASSERT_TRUE(Database.Save());

        // The well-formed file goes through the same insertion and saving, so that afterwards the
        // two can be compared byte for byte.
        TDataBase usualDatabase(usualFile, Errors);
        TaskRecord task = {.Description = "Added"};
        ASSERT_TRUE(usualDatabase.Open(ReadWrite) && usualDatabase.InsertRecord(task) && usualDatabase.Save());
        EXPECT_TRUE(ReadFile(FileName) == ReadFile(usualFile));
        Database.Close();
    }
}

TEST_F(DamagedFile, ARecordWithManyCopiesIsDeletedInAFewCalls)
{
    class CountingSystem : public SystemCalls {
    public:
        ssize_t Write(int file, const void* from, size_t size, off_t at) override
        {
            ++Writes;
            return SystemCalls::Write(file, from, size, at);
        }
        int Sync(int file) override
        {
            ++Syncs;
            return SystemCalls::Sync(file);
        }

        int Writes = 0;
        int Syncs = 0;

    private:
        // Declared after the counters, so that they are set to zero before the override is built.
        Override Installed{*this};
    };

    // Id 7 fills 1000 slots in a row, while the 300 copies of id 8 have an empty slot after each.
    std::string copies = Task(9, "Other");
    for (int copy = 0; copy < 1000; ++copy)
        copies += Task(7, "Neighbour");
    for (int copy = 0; copy < 300; ++copy)
        copies += Task(8, "Apart") + Zeros(372);
    OpenUnchanged(Head() + TasksTag + copies + AssigneesTag);

    const CountingSystem neighbours;
    ASSERT_TRUE(Database.DeleteRecord<TaskRecord>(7));
    // Clearing the copies one by one would take 1000 writes, so neighbouring slots have to be
    // cleared together.
    EXPECT_LE(neighbours.Writes, 6);
    EXPECT_LE(neighbours.Syncs, 2);
    EXPECT_THAT(StoredState(FileName).Tasks, ElementsAre(Key(8), Key(9)));

    const CountingSystem apart;
    ASSERT_TRUE(Database.DeleteRecord<TaskRecord>(8));
    // Slots that lie apart may need a write each, so only the flushes are limited here.
    EXPECT_LE(apart.Syncs, 2);
    EXPECT_THAT(StoredState(FileName).Tasks, ElementsAre(Key(9)));
}

TEST_F(DamagedFile, ALinkWithAMissingEndIsIgnoredEvenWhenItsIdIsUsedAgain)
{
    const auto soundLinks = ElementsAre(Pair(1, 1), Pair(2, 2));
    // Only tasks 1 and 2 and assignees 1 and 2 exist, so each of the four added links lacks at
    // least one end.
    EXPECT_THAT(OpenUnchanged(Head() + Sections() + Words({3, 1, 1, 3, 0, 1, 65535, 65535})).Links, soundLinks);

    // The new records take id 3, which the links 3-1 and 1-3 already name. Those links must not
    // come to life, neither in memory nor in the file.
    EXPECT_EQ(AddTask(), 3);
    EXPECT_EQ(AddAssignee(), 3);
    EXPECT_THAT(StateOf(Database).Links, soundLinks);
    EXPECT_THAT(StoredState(FileName).Links, soundLinks);
}

} // namespace
