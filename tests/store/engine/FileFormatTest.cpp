/*
 * Compares calendar files byte for byte with strings built by hand, so a change in the stored
 * layout shows even when the engine can still read back what it wrote. A file holds a header, a
 * task table, an assignee table and, once it has been saved, a list of links, each behind its tag.
 * Records reach the file as soon as they are inserted, updated or deleted, while new links and
 * changed view settings wait for Save. The tests look at raw bytes through ReadFile and at decoded
 * contents through StoredState.
 */
#include "tests/store/engine/CalendarFixture.h"

using namespace Raw;
using testing::EndsWith;

namespace {

using FileFormat = CalendarTest;

// The header takes 679 bytes, a tag of 5 and contents of 674; the 5-byte tag of the task table
// comes before its first slot.
constexpr size_t FirstTaskOffset = 684;
// The tag of the assignee table starts here, behind 80 task slots of 372 bytes, but only as long
// as the task table has not grown.
constexpr size_t AssigneesOffset = FirstTaskOffset + 80 * 372;

// As on 3 March 1996.
std::string NewHead()
{
    // The 15 words after the first one are the view flags, two bytes each, in the order in which
    // EveryViewSettingHasItsPlace lists them.
    std::string header = "\3\1" + Words({2253}) + Words({1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 1})
                         + Padded("Times New Roman", 32) + Words({1}) + Words({47, 31, 7, 39, 7, 23, 7});
    for (const char* title : {"Calendar for %m1, %y1", "Week of %d1 %m1", "Schedule for %s2", "Timeline - %s1 to %e1",
                              "Planner for %s3 to %e3", "Action List Status - %s2"})
        header += Padded(title, 80);
    // The fields above fill 562 bytes, and padding makes up the rest of the 674.
    return FileTag + Padded(header, 674);
}

TEST_F(FileFormat, ANewFileHasEmptyTablesAndGetsItsLinkTagFromTheFirstSave)
{
    const std::string expected = NewHead() + TasksTag + Zeros(80 * 372) + AssigneesTag + Zeros(20 * 33);
    WriteFile(FileName, "whatever was there");

    ASSERT_TRUE(Database.Create());
    EXPECT_EQ(expected.size(), 31109U);
    EXPECT_EQ(ReadFile(FileName), expected);

    ASSERT_TRUE(Database.Save());
    EXPECT_EQ(ReadFile(FileName), expected + LinksTag);
    EXPECT_EQ(StoredState(FileName), CalendarState());
}

TEST_F(FileFormat, EveryFieldOfATaskHasItsPlace)
{
    // Both texts leave just one spare byte in their fields, 30 of 31 and 300 of 301. The two times
    // exceed INT32_MAX, so they survive only if the four stored bytes are taken as unsigned.
    TaskRecord task = {.Kind = TaskKind::Phase,
                       .Description = std::string(30, 'd'),
                       .Recurrence = {0x10020010, 2450200, 31},
                       .StartDate = 2450146,
                       .Notes = std::string(300, '\xE9'),
                       .PriorNotice = 365,
                       .StartTime = 3003471000,
                       .EndTime = 3003474600,
                       .EndDate = 2450150,
                       .Flags = 0x20182F};
    ASSERT_TRUE(Database.Create() && Database.InsertRecord(task));

    // The first two words are id 1 and the kind. Four zero bytes lie between the recurrence mask
    // and its end date.
    EXPECT_EQ(ReadFile(FileName).substr(FirstTaskOffset, 372),
              Words({1, 3}) + Padded(task.Description, 31) + Long(0x10020010) + Zeros(4) + Long(2450200) + Words({31})
                  + Long(2450146) + Padded(task.Notes, 301) + Words({365}) + Long(3003471000) + Long(3003474600)
                  + Long(2450150) + Long(0x20182F));
    EXPECT_EQ(Database.ReadRecord<TaskRecord>(1), task);

    AddAssignee(std::string(40, 'n'));
    // A name of 40 characters is cut to 30. Reading two slots of 33 bytes also shows that nothing
    // spills into the second one.
    EXPECT_EQ(ReadFile(FileName).substr(AssigneesOffset + 5, 66), Padded(Words({1}) + std::string(30, 'n'), 66));
}

TEST_F(FileFormat, EveryViewSettingHasItsPlace)
{
    using Prefs = ViewPrefsRecord;
    const auto flags = {&Prefs::ShowEvents,     &Prefs::ShowPhases,   &Prefs::ShowDeadlines, &Prefs::ShowAnniversaries,
                        &Prefs::Weekends,       &Prefs::PlanningGrid, &Prefs::OverlapEvents, &Prefs::Horizontal,
                        &Prefs::SortByPriority, &Prefs::SortByDate,   &Prefs::SortByStatus,  &Prefs::PhaseStyle1,
                        &Prefs::PhaseStyle2,    &Prefs::PhaseStyle3,  &Prefs::WordWrap};
    // The first flag follows 5 bytes of tag, 2 of version and one word.
    size_t offset = 9;
    for (const auto set : flags) {
        // The low byte of 0x500 is zero, so a flag judged by that byte alone would wrongly come
        // out as false.
        WriteFile(FileName, Head().replace(offset, 2, Words({0x500})) + Sections());
        const Prefs prefs = StoredState(FileName).ViewPrefs;
        for (const auto flag : flags)
            EXPECT_EQ(prefs.*flag, flag == set) << "offset " << offset;
        offset += 2;
    }

    Prefs look = {.FaceName = std::string(31, 'f'), .ViewKind = ViewKind::Planner};
    look.Titles.back() = std::string(39, 't');
    WriteCalendar(FileName, {}, look);
    EXPECT_EQ(StoredState(FileName).ViewPrefs, look);
}

TEST_F(FileFormat, GrowingATableMovesWhatIsBehindItAndSavesNothingElse)
{
    // Eighty tasks fill the table to its last slot, so the next one forces it to grow.
    WriteCalendar(FileName, std::vector<AssignedTask>(80, {TaskRecord(), "Ann"}));
    const std::string before = ReadFile(FileName);
    ASSERT_TRUE(Database.Open(ReadWrite));
    Database.RemoveAllLinks(1);
    Database.Header().ViewPrefs.Weekends = false;

    EXPECT_EQ(AddTask("New"), 81);
    const std::string grown = ReadFile(FileName);
    EXPECT_EQ(grown.substr(0, AssigneesOffset), before.substr(0, AssigneesOffset));
    // The table gains 40 slots: the new task takes the first and 39 stay empty. Everything from
    // the assignee tag on moves unchanged, with all 80 old links, because the removed link and the
    // changed setting have not been saved.
    EXPECT_EQ(grown.substr(AssigneesOffset + 372), Zeros(39 * 372) + before.substr(AssigneesOffset));
    EXPECT_EQ(StateOf(Database).Links.size(), 79U);
    EXPECT_FALSE(Database.Header().ViewPrefs.Weekends);

    for (int i = 0; i < 20; ++i)
        AddAssignee();
    // With Ann there are now 21 assignees for 20 slots, so that table grows as well, by 10 slots
    // of 33 bytes.
    EXPECT_EQ(ReadFile(FileName).size(), grown.size() + 10 * 33);
}

TEST_F(FileFormat, ADeletedRecordLeavesAnEmptySlotForTheNext)
{
    WriteCalendar(FileName, std::vector<AssignedTask>(3, TaskRecord{.Description = "Task"}));
    const std::string before = ReadFile(FileName);
    ASSERT_TRUE(Database.Open(ReadWrite) && Database.DeleteRecord<TaskRecord>(2));
    // The slot is blanked in place and its neighbours do not move, so the ids of other records
    // keep matching their positions.
    EXPECT_EQ(ReadFile(FileName), std::string(before).replace(FirstTaskOffset + 372, 372, Zeros(372)));

    EXPECT_EQ(AddTask("Task"), 2);
    EXPECT_EQ(ReadFile(FileName), before);
}

TEST_F(FileFormat, LinksAreStoredBucketByBucketAndANewOneTakesTheFirstEmptyPlace)
{
    WriteCalendar(FileName, std::vector<AssignedTask>(301, TaskRecord()));
    ASSERT_TRUE(Database.Open(ReadWrite));
    const RecordId ann = AddAssignee();
    for (const RecordId task : {2, 101, 1, 100, 201})
        Database.AddLink(task, ann);
    Database.RemoveLink(1, ann);
    Database.RemoveAllLinks(101);
    Database.AddLink(301, ann);

    ASSERT_TRUE(Database.Save());
    // The order matches task ids grouped by their remainder after division by 100. Group 1
    // received 101, 1 and 201; the first two were removed, and 301 took the first gap, ahead of
    // 201. Task 100 is in group 0 and task 2 in group 2.
    EXPECT_THAT(ReadFile(FileName), EndsWith(LinksTag + Words({100, 1, 301, 1, 201, 1, 2, 1})));

    Database.RemoveLinksTo(ann);
    ASSERT_TRUE(Database.Save());
    EXPECT_THAT(ReadFile(FileName), EndsWith(LinksTag));
}

TEST_F(FileFormat, TextMayHoldTheBytesOfATag)
{
    const std::string tags = LinksTag + AssigneesTag + TasksTag;
    ASSERT_TRUE(Database.Create());
    Database.Header().ViewPrefs.Titles[0] = tags;
    // The 81st round overflows the task table, and the assignee table grows on the way, so
    // sections are also moved while their texts are full of tags.
    for (int i = 0; i < 81; ++i) {
        TaskRecord task = {.Description = tags, .Notes = tags};
        ASSERT_TRUE(Database.InsertRecord(task));
        Database.AddLink(task.Id, AddAssignee(tags));
    }
    const CalendarState expected = StateOf(Database);

    ASSERT_TRUE(Database.Save() && Database.Open(ReadWrite) && Database.Save());
    EXPECT_EQ(StoredState(FileName), expected);
    EXPECT_EQ(expected.Links.size(), 81U);
}

TEST_F(FileFormat, ARecordWhoseIdAndTextTogetherSpellATagIsRefused)
{
    const std::string bytes = Head() + TasksTag + AssigneesTag + Assignee(0xA2C8, "Ann") + Assignee(1, "Bob");
    WriteFile(FileName, bytes);
    ASSERT_TRUE(Database.Open(ReadWrite));

    // The id is stored right before the name, so this slot would begin with a complete LinksTag
    // although the name alone does not contain one.
    EXPECT_FALSE(Database.UpdateRecord(AssigneeRecord{0xA2C8, LinksTag.substr(2)}));
    EXPECT_THAT(Shown(), testing::ElementsAre(TextId::WriteFailed));
    EXPECT_EQ(ReadFile(FileName), bytes);
}

TEST_F(FileFormat, TimesComeBackInEveryZoneAndAfter2037)
{
    for (const char* zone : {"UTC", "America/New_York", "Australia/Sydney"}) {
        const ScopedVariable timeZone("TZ", zone);
        std::vector<AssignedTask> events;
        // January and July are both here because New York and Sydney have summer time in opposite
        // halves of the year.
        for (const DayNumber day : {Date(1927, 1, 1), Date(1996, 1, 15), Date(1996, 7, 15), Date(2037, 2, 5),
                                    Date(2037, 2, 6), Date(2038, 7, 15), Date(2106, 1, 15)})
            events.emplace_back(Event("Event", day, 130, 2330));
        events.emplace_back(Event("Without times", Date(2050, 1, 1)));
        WriteCalendar(FileName, events);

        const std::vector<AssignedTask> read = ReadCalendar(FileName);
        ASSERT_EQ(read.size(), events.size());
        for (size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].Task.StartTime, events[i].Task.StartTime) << zone << ", event " << i;
            EXPECT_EQ(read[i].Task.EndTime, events[i].Task.EndTime) << zone << ", event " << i;
        }
        // Event 5 is on 15 July 2038. Checking its clock time catches an error that writing and
        // reading share, which the comparisons above would miss.
        EXPECT_EQ(TEnhTime(read[5].Task.StartTime).Format(), "01:30a") << zone;
    }
}

TEST_F(FileFormat, AnOldFileIsUpgradedByAWriterAndLeftAloneByAReader)
{
    const struct {
        int Major, Minor;
        size_t HeaderSize;
    } cases[] = {{1, 0, 4}, {2, 1, 4}, {2, 2, 194}};
    for (const auto& [major, minor, headerSize] : cases) {
        const std::string old = Head(major, minor, headerSize) + Sections();
        WriteFile(FileName, old);

        const CalendarState before = StoredState(FileName);
        EXPECT_EQ(before.Links.size(), 2U);
        EXPECT_EQ(ReadFile(FileName), old);

        ASSERT_TRUE(Database.Open(ReadWrite));
        // The upgrade writes default settings into a full-size header and keeps the sections as
        // they were.
        EXPECT_EQ(ReadFile(FileName), NewHead() + Sections());
        EXPECT_EQ(StateOf(Database), before);
        EXPECT_TRUE(Database.IsSaved());
        EXPECT_THAT(Directory.Entries(), testing::ElementsAre("Work.DLM"));
    }
}

} // namespace
