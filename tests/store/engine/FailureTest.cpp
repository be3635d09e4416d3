// A call that fails for good also stands for the process dying before it: nothing more reaches the file.

#include "tests/store/engine/CalendarFixture.h"
#include "tests/support/plain/FailingSystem.h"

using namespace Raw;
using testing::AnyOf;
using testing::ElementsAre;

namespace {

using enum FailingSystem::Failure;

// A step to be tried under failing system calls: Run returns whether the engine reported success,
// and Bytes is the file it starts from, the well-formed one unless a case gives its own.
struct Operation {
    const char* Name;
    std::function<bool(TDataBase&)> Run;
    std::string Bytes = Head() + Sections();
};

// Takes the record by value, so that a temporary can be passed and InsertRecord still has a
// variable to write the id into.
bool AddRecord(TDataBase& database, auto record)
{
    return database.InsertRecord(record);
}

// Creates an empty calendar over the file that `database` has open, through a second database. Its
// errors go to a recorder of its own, so Shown does not see them.
bool ReplaceOpenCalendar(TDataBase& database)
{
    RecordedErrors errors;
    return TDataBase(database.GetFileName(), errors).Create(&database);
}

// In these files there is room for one task and for no assignee.
std::vector<Operation> Changes()
{
    const auto addTask = [](TDataBase& database) { return AddRecord(database, Deadline("New", 2450000)); };
    // The empty slot starts at 5 + 372 = 377. Erasing it forces the task table to grow, and
    // putting task 3 there gives a task without links. The extra link 3-1 names the id that the
    // new task will get.
    return {
        {"Add", addTask},
        {"AddOverDanglingLink", addTask, Head() + Sections() + Words({3, 1})},
        {"GrowTasks", addTask, Head() + Sections().erase(377, 372)},
        {"GrowAssignees", [](TDataBase& database) { return AddRecord(database, AssigneeRecord{.Name = "Cy"}); }},
        {"Update", [](TDataBase& database) { return database.UpdateRecord(TaskRecord{.Id = 2, .Flags = 1}); }},
        {"DeleteUnassignedTask", [](TDataBase& database) { return database.DeleteRecord<TaskRecord>(3); },
         Head() + Sections().replace(377, 372, Task(3, "Three"))},
        {"DeleteAssignedTask", [](TDataBase& database) { return database.DeleteRecord<TaskRecord>(1); }},
        {"DeleteAssignee", [](TDataBase& database) { return database.DeleteRecord<AssigneeRecord>(2); }},
        {"DeleteInBatch",
         [](TDataBase& database) {
             // The function given to Batch returns nothing, so the result of the deletion has to
             // be carried out in a variable.
             bool isDeleted = false;
             return database.Batch([&] { isDeleted = database.DeleteRecord<TaskRecord>(1); }) && isDeleted;
         }},
        {"Save",
         [](TDataBase& database) {
             // Both changes live in memory until Save, which makes them a test of Save alone.
             database.Header().ViewPrefs.FaceName = "Sans";
             database.RemoveAllLinks(1);
             return database.Save();
         }},
    };
}

class Failure : public CalendarTest {
protected:
    // Emptying the whole directory also removes temporary files that an earlier failure left
    // behind, so that no run affects the next.
    void Reset(const std::string& bytes)
    {
        Database.Close();
        std::filesystem::remove_all(Directory.Root());
        std::filesystem::create_directory(Directory.Root());
        WriteFile(FileName, bytes);
    }

    // Runs `operation` on a fresh file for every call that it makes, with that call failing, and `check` after each.
    void FailEveryCall(const Operation& operation, bool startsOpen, const std::function<void(bool succeeded)>& check)
    {
        for (const auto kind : {Once, ForGood}) {
            // The loop has no limit of its own. If an operation makes five calls, numbers 0 to 4
            // fail in turn, and at 5 nothing fails, which ends it.
            for (int call = 0;; ++call) {
                SCOPED_TRACE(testing::Message() << operation.Name << ", call " << call << (kind == Once ? "" : " on"));
                Reset(operation.Bytes);
                ASSERT_TRUE(!startsOpen || Database.Open(ReadWrite));
                // Put in place after Open, so that only the calls of the operation are counted. It
                // is held in an optional so that it can be removed before `check`, which needs
                // working calls.
                std::optional<FailingSystem> system(std::in_place, call, kind);
                const bool succeeded = operation.Run(Database);
                const bool hasFailed = system->HasFailed();
                system.reset();

                check(succeeded);
                if (kind == Once) {
                    // After a single failure the engine can still clean up, so no temporary file
                    // may remain. When all later calls fail as well, it has no means to do so.
                    EXPECT_THAT(Directory.Entries(), ElementsAre("Work.DLM"));
                }
                if (!hasFailed) {
                    EXPECT_TRUE(succeeded);
                    break;
                }
            }
        }
    }

    // Runs the operation without failures and returns what the file held before and after, both
    // read back from the disk.
    std::pair<CalendarState, CalendarState> StatesAround(const Operation& operation)
    {
        Reset(operation.Bytes);
        const CalendarState before = StoredState(FileName);
        EXPECT_TRUE(Database.Open(ReadWrite) && operation.Run(Database));
        return {before, StoredState(FileName)};
    }

    // The database goes on working, and what it believes is what the file holds.
    void ExpectUsable()
    {
        const RecordId task = AddTask("Later");
        // Only tasks are compared yet, since memory may hold link changes that are not saved.
        EXPECT_EQ(StoredState(FileName).Tasks, StateOf(Database).Tasks);
        // The new task may get the id of a deleted one or one that a dangling link names, and must
        // not inherit its links.
        EXPECT_THAT(StoredState(FileName).Links, testing::Each(testing::Not(testing::Key(task))));
        EXPECT_TRUE(Database.Save());
        EXPECT_EQ(StoredState(FileName), StateOf(Database));
    }
};

TEST_F(Failure, AChangeIsMadeOrReportedAndNeverHalfMade)
{
    for (const Operation& change : Changes()) {
        const auto states = StatesAround(change);
        // If the two states were equal, the checks below could not tell a change that was made
        // from one that was not.
        ASSERT_NE(states.first, states.second);
        FailEveryCall(change, true, [&](bool succeeded) {
            EXPECT_EQ(Shown(), std::vector(succeeded ? 0 : 1, TextId::WriteFailed));
            // Success demands the new state. A reported failure allows either, since the call that
            // failed may have come after the change was complete, but nothing in between.
            EXPECT_THAT(StoredState(FileName), AnyOf(states.second, succeeded ? states.second : states.first));
            ExpectUsable();
        });
    }
}

TEST_F(Failure, AnUpgradeLeavesTheOldFileOrTheNew)
{
    // Opening is the operation itself here, so FailEveryCall is told not to open the file first.
    const Operation upgrade = {"Upgrade", [](TDataBase& database) { return database.Open(ReadWrite); },
                               Head(2, 2, 194) + Sections()};
    Reset(upgrade.Bytes);
    ASSERT_TRUE(upgrade.Run(Database));
    const std::string upgraded = ReadFile(FileName);

    FailEveryCall(upgrade, false, [&](bool succeeded) {
        EXPECT_EQ(Shown().size(), succeeded ? 0U : 1U);
        EXPECT_THAT(ReadFile(FileName), AnyOf(upgraded, succeeded ? upgraded : upgrade.Bytes));
        // A database that failed to open must not show tasks from a file it gave up on.
        EXPECT_EQ(Database.TaskCount(), succeeded ? 2U : 0U);
    });
}

TEST_F(Failure, ACalendarThatCouldNotBeReplacedGoesOnAsBefore)
{
    const Operation replace = {"Replace", ReplaceOpenCalendar};
    const CalendarState before = StatesAround(replace).first;
    FailEveryCall(replace, true, [&](bool succeeded) {
        EXPECT_THAT(StoredState(FileName), AnyOf(CalendarState(), succeeded ? CalendarState() : before));
        // After success the file belongs to the new calendar, so the old database is not used any
        // further.
        if (succeeded)
            return;
        EXPECT_EQ(StateOf(Database), before);
        ExpectUsable();
    });
}

TEST_F(Failure, AFailedReadIsNeverTakenForTheEndOfTheFile)
{
    std::vector<AssignedTask> tasks(400, {TaskRecord(), "Ann"});
    WriteCalendar(FileName, tasks);
    size_t assigned = 0;
    const auto read = [&](TDataBase& database) {
        // The function runs once for each failing call, so the count has to start again each time.
        assigned = 0;
        return database.Open(ReadOnly)
               && database.ForEachTask([&](TaskRecord&&, const std::string& name) { assigned += name == "Ann"; });
    };
    FailEveryCall({"Read", read, ReadFile(FileName)}, false, [&](bool succeeded) {
        EXPECT_EQ(Shown().size(), succeeded ? 0U : 1U);
        // A read error taken for the end would give success with fewer than 400 tasks.
        EXPECT_TRUE(!succeeded || assigned == tasks.size());
    });
}

// Takes half of the first write, refuses the rest of it, and then has room again.
class BrieflyFullDisk : public SystemCalls {
public:
    ssize_t Write(int file, const void* from, size_t size, off_t at) override
    {
        errno = ENOSPC;
        // A first write of 100 bytes stores 50 and says so, the second fails with ENOSPC, and from
        // the third on all goes through. The engine therefore has the means to undo the half that
        // was stored.
        return ++Writes == 2 ? -1 : SystemCalls::Write(file, from, Writes == 1 ? size / 2 : size, at);
    }

private:
    int Writes = 0;
    Override Installed{*this};
};

TEST_F(Failure, AWriteThatBreaksOffChangesNothing)
{
    for (const Operation& change : Changes()) {
        Reset(change.Bytes);
        ASSERT_TRUE(Database.Open(ReadWrite));
        // Created after Open, so that the first write it sees is one of the change.
        BrieflyFullDisk disk;
        EXPECT_FALSE(change.Run(Database)) << change.Name;
        EXPECT_THAT(Shown(), ElementsAre(TextId::WriteFailed)) << change.Name;
        // Compares bytes and not states, so even harmless leftovers of the broken write would
        // show.
        EXPECT_EQ(ReadFile(FileName), change.Bytes) << change.Name;
    }
}

// Knows whether a power cut would lose something.
class CachingSystem : public SystemCalls {
public:
    ssize_t Write(int file, const void* from, size_t size, off_t at) override
    {
        IsFileUnflushed = true;
        return SystemCalls::Write(file, from, size, at);
    }

    int Rename(const char* from, const char* to) override
    {
        // Renaming a file that is not flushed could leave the name pointing at incomplete contents
        // after a power cut.
        EXPECT_FALSE(IsFileUnflushed);
        IsDirectoryUnflushed = true;
        return SystemCalls::Rename(from, to);
    }

    // Nothing is really flushed; only the marks are cleared, for a directory or for files,
    // according to what `file` is.
    int Sync(int file) override
    {
        struct stat status = {};
        const bool isDirectory = Status(file, status) == 0 && S_ISDIR(status.st_mode);
        // Set after Status, which might change errno itself.
        errno = EIO;
        // Only a directory flush uses up the request to fail, and the failed flush leaves the
        // directory marked as unflushed.
        if (isDirectory && std::exchange(FailsNextDirectoryFlush, false))
            return -1;
        (isDirectory ? IsDirectoryUnflushed : IsFileUnflushed) = false;
        ++Flushes;
        return 0;
    }

    bool IsAllFlushed() const { return !IsFileUnflushed && !IsDirectoryUnflushed; }

    bool FailsNextDirectoryFlush = false;
    int Flushes = 0;

private:
    bool IsFileUnflushed = false;
    bool IsDirectoryUnflushed = false;
    Override Installed{*this};
};

TEST_F(Failure, SuccessMeansFlushedAndABatchFlushesOnce)
{
    CachingSystem system;
    for (const Operation& change : Changes()) {
        Reset(change.Bytes);
        ASSERT_TRUE(Database.Open(ReadWrite) && change.Run(Database));
        EXPECT_TRUE(system.IsAllFlushed()) << change.Name;
    }

    ASSERT_TRUE(Database.Create());
    // Leaves out the flushes of Create and of the changes above.
    system.Flushes = 0;
    EXPECT_TRUE(Database.Batch([&] {
        // Each round adds a task, updates it and deletes it, and since id 1 is free again it is
        // given out every time. That makes 30 changes for one flush.
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(Database.UpdateRecord(TaskRecord{.Id = AddTask()}) && Database.DeleteRecord<TaskRecord>(1));
    }));
    EXPECT_EQ(system.Flushes, 1);
    EXPECT_TRUE(system.IsAllFlushed());
}

TEST_F(Failure, AChangeAfterAnUnflushedRenameDoesNotRelyOnIt)
{
    CachingSystem system;
    ASSERT_TRUE(Database.Create());
    // Set after Create, so that it hits the flush that follows the rename in Save.
    system.FailsNextDirectoryFlush = true;
    EXPECT_FALSE(Database.Save());
    EXPECT_THAT(Shown(), ElementsAre(TextId::WriteFailed));

    AddTask();
    // Only another directory flush can clear the mark left by the failed one, so adding the task
    // must bring that about before it reports success.
    EXPECT_TRUE(system.IsAllFlushed());
}

} // namespace
