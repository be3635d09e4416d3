/*
 * Tests a database on sound files: moving through records, following links, refusing what is
 * impossible, deleting, filling a table and remembering the last file. Reading is tied to a cursor
 * that Navigate and ReadRecord set and ReadLinked depends on, so the order of calls matters.
 * Record changes reach the file at once, while links added or removed by hand wait in memory for
 * Save, and several tests rely on that difference.
 */
#include "platform/os/Profile.h"
#include "tests/store/engine/CalendarFixture.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Pair;

namespace {

using DataBase = CalendarTest;

// Turns a missing record into NoRecord, so that a whole series of steps can be compared as plain
// ids.
template<class Record>
RecordId IdOf(const std::optional<Record>& record)
{
    return record ? record->Id : NoRecord;
}

TEST_F(DataBase, NavigationStepsOverGapsAndStopsQuietlyAtTheEnds)
{
    const auto step = [&](auto... where) { return IdOf(Database.Navigate<TaskRecord>(where...)); };
    ASSERT_TRUE(Database.Create());
    // Elements in braces are evaluated from left to right, so the steps run in the order written.
    EXPECT_THAT((std::array{step(First), step(Last), step(Next), step(Previous)}), testing::Each(NoRecord));

    for (int i = 0; i < 6; ++i)
        AddTask();
    for (const RecordId id : {1, 4, 6})
        ASSERT_TRUE(Database.DeleteRecord<TaskRecord>(id));
    // Ids 2, 3 and 5 are left. A step that finds nothing does not move the cursor: Previous from 2
    // fails and Next still gives 3, and after the failure beyond 5 Previous gives 3 again.
    EXPECT_THAT((std::array{step(First), step(Previous), step(Next), step(Next), step(Next), step(Previous)}),
                ElementsAre(2, NoRecord, 3, 5, NoRecord, 3));
    // A starting id need not exist: 4 is deleted and 900 was never used, yet both have neighbours.
    EXPECT_THAT((std::array{step(Last), step(Next, 4), step(Previous, 4), step(Previous, 900)}),
                ElementsAre(5, 5, 3, 5));

    // Writing, deleting and reading whole tables all leave the read cursor where it is.
    EXPECT_EQ(step(First), 2);
    // The record under the cursor goes and another is written, but Next must still count from 2
    // and so give 3, not what follows 5.
    ASSERT_TRUE(Database.DeleteRecord<TaskRecord>(2) && Database.UpdateRecord(TaskRecord{.Id = 5}));
    Database.ForEachTask([](TaskRecord&&, const std::string&) {});
    EXPECT_EQ(step(Next), 3);
}

TEST_F(DataBase, NavigationCrossesWideGapsBetweenIds)
{
    const auto step = [&](auto... where) { return IdOf(Database.Navigate<TaskRecord>(where...)); };
    // The slots are out of order in the file, as navigation goes by id and not by position.
    WriteFile(FileName, Raw::Head() + Raw::TasksTag + Raw::Task(65534, "Last") + Raw::Task(64, "") + Raw::Task(63, "")
                            + Raw::Task(128, "") + Raw::AssigneesTag);
    ASSERT_TRUE(Database.Open(ReadOnly));

    EXPECT_THAT((std::array{step(First), step(Next), step(Next), step(Next), step(Next)}),
                ElementsAre(63, 64, 128, 65534, NoRecord));
    EXPECT_THAT((std::array{step(Last), step(Previous), step(Previous), step(Previous), step(Previous)}),
                ElementsAre(65534, 128, 64, 63, NoRecord));
    EXPECT_THAT((std::array{step(Next, 127), step(Previous, 128), step(Next, 0), step(Previous, 63)}),
                ElementsAre(128, 64, 63, NoRecord));
}

TEST_F(DataBase, OfSeveralAssigneesTheLastLinkedComesFirst)
{
    WriteCalendar(FileName, {{TaskRecord(), "Ann"}, {TaskRecord(), "Bob"}});
    ASSERT_TRUE(Database.Open(ReadWrite));
    Database.AddLink(1, 2);
    // ReadLinked needs a current task, which ReadRecord sets here.
    ASSERT_TRUE(Database.Save() && Database.ReadRecord<TaskRecord>(1));

    const auto linked = [&](TDataBase::Direction direction) { return IdOf(Database.ReadLinked(direction)); };
    EXPECT_THAT((std::array{linked(First), linked(Next), linked(Next), linked(First)}), ElementsAre(2, 1, NoRecord, 2));
    // A list with room for one assignee per task shows the one linked last.
    EXPECT_EQ(ReadCalendar(FileName).front().Assignee, "Bob");
    // Once an assignee has been read there is no current task to follow links from.
    ASSERT_TRUE(Database.ReadRecord<AssigneeRecord>(1));
    EXPECT_EQ(linked(First), NoRecord);
}

TEST_F(DataBase, WhatCannotBeDoneIsReportedAndChangesNothing)
{
    TaskRecord task = {.Id = 1, .Description = "Changed"};
    // Each call returns false, so || goes on to the next one and both report an error. The longer
    // chains below work in the same way.
    EXPECT_FALSE(Database.Open(ReadWrite) || Database.InsertRecord(task));
    EXPECT_THAT(Shown(), ElementsAre(TextId::FileNotFound, TextId::FileNotFound));
    // With nothing open there is nothing to save, which counts as success and must not create a
    // file.
    EXPECT_TRUE(Database.Save());
    EXPECT_THAT(Directory.Entries(), IsEmpty());

    WriteCalendar(FileName, {{TaskRecord(), "Ann"}});
    const std::string before = ReadFile(FileName);
    ASSERT_TRUE(Database.Open(ReadWrite));
    EXPECT_FALSE(Database.ReadRecord<TaskRecord>(2) || Database.UpdateRecord(TaskRecord{.Id = 2})
                 || Database.DeleteRecord<AssigneeRecord>(NoRecord));
    EXPECT_EQ(Shown(), std::vector(3, TextId::RecordNotFound));

    ASSERT_TRUE(Database.Open(ReadOnly));
    EXPECT_FALSE(Database.InsertRecord(task) || Database.UpdateRecord(task) || Database.DeleteRecord<TaskRecord>(1)
                 || Database.Save());
    EXPECT_EQ(Shown(), std::vector(4, TextId::WriteFailed));
    // Refused changes must not leave the database marked as having something to save.
    EXPECT_TRUE(Database.IsSaved());
    EXPECT_EQ(ReadFile(FileName), before);
}

TEST_F(DataBase, DeletingARecordTakesItsStoredLinksAndNoOthers)
{
    WriteCalendar(FileName, {{TaskRecord(), "Ann"}, {TaskRecord(), "Bob"}, {TaskRecord(), "Cy"}, {TaskRecord(), "Cy"}});
    ASSERT_TRUE(Database.Open(ReadWrite));
    // These three changes stay in memory. The file still links 1-1, 2-2, 3-3 and 4-3, and memory
    // has 2-2, 4-1 and 4-3.
    Database.RemoveAllLinks(1);
    Database.RemoveAllLinks(3);
    Database.AddLink(4, 1);

    ASSERT_TRUE(Database.DeleteRecord<TaskRecord>(1) && Database.DeleteRecord<AssigneeRecord>(2));
    // Deleting takes 1-1 and 2-2 out of the file. The link 3-3 stays there, because its removal
    // was never saved, and 4-1 is not there yet.
    EXPECT_THAT(ReadFile(FileName), EndsWith(Raw::LinksTag + Raw::Words({3, 3, 4, 3})));
    EXPECT_THAT(StateOf(Database).Links, ElementsAre(Pair(4, 1), Pair(4, 3)));

    // Memory no longer knows the link 3-3, but the deletion must still take it out of the file.
    ASSERT_TRUE(Database.Batch([&] { EXPECT_TRUE(Database.DeleteRecord<TaskRecord>(3)); }));
    EXPECT_THAT(ReadFile(FileName), EndsWith(Raw::LinksTag + Raw::Words({4, 3})));
}

TEST_F(DataBase, TheLastIdWorksLikeAnyOtherAndThenTheTableIsFull)
{
    std::string slots;
    // Ids 1 to 65533 are taken, which leaves 65534 as the only free one.
    for (int id = 1; id < 65534; ++id)
        slots += Raw::Task(id, "Task");
    WriteFile(FileName, Raw::Head() + Raw::TasksTag + slots + Raw::AssigneesTag + Raw::Assignee(40000, "Ann"));
    ASSERT_TRUE(Database.Open(ReadWrite));

    EXPECT_EQ(AddTask("Last"), 65534);
    Database.AddLink(65534, 40000);
    TaskRecord extra;
    EXPECT_FALSE(Database.InsertRecord(extra));
    EXPECT_THAT(Shown(), ElementsAre(TextId::TableFull));
    ASSERT_TRUE(Database.DeleteRecord<TaskRecord>(32768));
    // A freed id is given out again, even in the middle of a full table.
    EXPECT_EQ(AddTask(), 32768);
    EXPECT_EQ(IdOf(Database.Navigate<TaskRecord>(Last)), 65534);
    EXPECT_FALSE(Database.Navigate<TaskRecord>(Next));

    ASSERT_TRUE(Database.Save());
    const std::vector<AssignedTask> tasks = ReadCalendar(FileName);
    ASSERT_EQ(tasks.size(), 65534U);
    EXPECT_EQ(tasks.back().Assignee, "Ann");
}

TEST_F(DataBase, ClosingRecordsTheWholePathHoweverLong)
{
    const Path settings = Directory / "dayloom.ini";
    const Path path = Directory / (std::string(200, 'x') + ".DLM");
    TDataBase database(path, Errors);
    ASSERT_TRUE(database.Create());
    // Settings that do not exist yet give an empty path, not an error.
    EXPECT_EQ(TDataBase::LastFileName(settings), Path());

    database.Close(settings);
    EXPECT_EQ(Profile(settings).Get("DBObject", "FileName"), path);
    EXPECT_EQ(TDataBase::LastFileName(settings), path);
    EXPECT_EQ(database.GetFileTitle(), path.filename());
    EXPECT_TRUE(PathExists(path));

    // This entry stands for having no file, so it must not be taken for a name.
    WriteFile(settings, "[DBObject]\nFileName=NOFILE?\n");
    EXPECT_EQ(TDataBase::LastFileName(settings), Path());
}

} // namespace
