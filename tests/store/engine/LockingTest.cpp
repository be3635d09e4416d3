/*
 * Checks who may write to a calendar file when several TDataBase objects, standing in for copies
 * of the program, use it at once. One writer holds the lock while readers may still open the file.
 * Since a save puts a new file under the old name, InterruptedSystem runs a callback at the
 * moments when a lock could end up on the wrong file.
 */
#include "platform/os/SystemCalls.h"
#include "tests/store/engine/CalendarFixture.h"

using testing::ElementsAre;
using testing::Key;

namespace {

// Lets another copy of the program get in just before the next lock is taken, or just after the next rename.
class InterruptedSystem : public SystemCalls {
public:
    int Lock(int file) override
    {
        RunOnce(BeforeLock);
        return SystemCalls::Lock(file);
    }

    int Rename(const char* from, const char* to) override
    {
        const int result = SystemCalls::Rename(from, to);
        RunOnce(AfterRename);
        return result;
    }

    std::function<void()> BeforeLock;
    std::function<void()> AfterRename;

private:
    // The callback is emptied before it runs, so a lock or rename that it causes itself does not
    // start it again.
    static void RunOnce(std::function<void()>& action)
    {
        if (action)
            std::exchange(action, nullptr)();
    }

    // As the last member, this is set up after both callbacks and destroyed before them.
    Override Installed{*this};
};

class Locking : public CalendarTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Database.Create());
        AddTask();
    }

    void ExpectLocked()
    {
        TDataBase other(FileName, Errors);
        EXPECT_FALSE(other.Open(ReadWrite) || other.Create());
        // One message comes from Open and one from Create, so none may be pending when this is
        // called.
        EXPECT_THAT(Shown(), ElementsAre(TextId::FileInUse, TextId::FileInUse));
        EXPECT_TRUE(other.Open(ReadOnly));
    }

    TDataBase Second{FileName, Errors};
};

TEST_F(Locking, ASecondWriterIsRefusedEvenInTheMiddleOfASave)
{
    ExpectLocked();
    InterruptedSystem system;
    system.AfterRename = [&] { ExpectLocked(); };
    ASSERT_TRUE(Database.Save());
    // An empty callback proves that the check in the middle of the save really ran.
    EXPECT_FALSE(system.AfterRename);
    ExpectLocked();

    Database.Close();
    ASSERT_TRUE(Second.Open(ReadWrite));
    EXPECT_EQ(Second.TaskCount(), 1U);
}

TEST_F(Locking, TheLockOfAFileThatWasJustReplacedIsWorthNothing)
{
    InterruptedSystem system;
    // Second has already chosen its file when the save replaces it, so the lock it then gets is on
    // a file that no longer has the name.
    system.BeforeLock = [&] { EXPECT_TRUE(Database.Save()); };
    EXPECT_FALSE(Second.Open(ReadWrite));
    EXPECT_THAT(Shown(), ElementsAre(TextId::FileInUse));

    system.BeforeLock = [&] {
        EXPECT_TRUE(Database.Save());
        AddTask();
        Database.Close();
    };
    ASSERT_TRUE(Second.Open(ReadWrite));
    // Finding both tasks shows that Second went on to the new file; the replaced one holds only
    // the first.
    EXPECT_EQ(Second.TaskCount(), 2U);
}

TEST_F(Locking, ASuccessorTakesOverTheLockUnderAnyName)
{
    std::filesystem::create_symlink(FileName, Directory / "Link.DLM");
    TDataBase successor(Directory / "Link.DLM", Errors);
    ASSERT_TRUE(successor.Open(ReadWrite, &Database));
    // Closing the predecessor must not release the lock that its successor now relies on.
    Database.Close();
    ExpectLocked();

    ASSERT_TRUE(Second.Create(&successor));
    successor.Close();
    ExpectLocked();
    EXPECT_EQ(StoredState(FileName), CalendarState());
}

TEST_F(Locking, AReaderSkipsWhatTheWriterHasDeletedSinceItOpenedTheFile)
{
    AddTask();
    ASSERT_TRUE(Second.Open(ReadOnly) && Database.DeleteRecord<TaskRecord>(1));

    std::vector<RecordId> ids;
    EXPECT_TRUE(Second.ForEachTask([&](TaskRecord&& task, const std::string&) { ids.push_back(task.Id); }));
    EXPECT_THAT(ids, ElementsAre(2));
}

TEST_F(Locking, AFileThatIsDeletedWhileOpenComesBackWithTheNextChange)
{
    std::filesystem::remove(FileName);
    AddTask();
    EXPECT_THAT(StoredState(FileName).Tasks, ElementsAre(Key(1), Key(2)));
    ExpectLocked();
}

TEST_F(Locking, AnotherFileThatHasTakenTheNameIsNotWrittenOver)
{
    std::filesystem::remove(FileName);
    ASSERT_TRUE(Second.Create());

    EXPECT_FALSE(Database.UpdateRecord(TaskRecord{.Id = 1}) || Database.Save());
    // The refused update and the refused save report one message each.
    EXPECT_THAT(Shown(), ElementsAre(TextId::FileSupplanted, TextId::FileSupplanted));
    EXPECT_EQ(StoredState(FileName), CalendarState());
}

} // namespace
