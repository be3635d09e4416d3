/*
 * Runs a long random series of operations on a calendar and on two simple models, and compares
 * them after each top-level step. InMemory follows what Database shows and OnDisk what the file
 * holds. Record changes go into both models at once, new and removed links only into InMemory
 * until a whole save, and reopening sets InMemory back to OnDisk.
 */
#include "tests/store/engine/CalendarFixture.h"

#include <random>

namespace {

// Keeps two plain models beside a real calendar: what the database should show, and what its file should hold.
class RandomRun : public CalendarTest {
protected:
    void Step()
    {
        // Each operation's share is the distance between its limits: tasks are inserted at 28 in
        // 100 but deleted at 14, and assignees at 10 against 5, so both tables tend to grow.
        const unsigned choice = Below(100);
        if (choice < 28)
            Insert(&CalendarState::Tasks, RandomTask());
        else if (choice < 38)
            Insert(&CalendarState::Assignees, AssigneeRecord{.Name = RandomText(MaxNameLength)});
        else if (choice < 46)
            UpdateTask();
        else if (choice < 60)
            Delete(&CalendarState::Tasks, &Link::first);
        else if (choice < 65)
            Delete(&CalendarState::Assignees, &Link::second);
        else if (choice < 85)
            AddLink();
        else if (choice < 90)
            RemoveLinks();
        else if (choice < 95)
            Save(choice == 90);
        else if (choice < 98)
            RunBatch();
        else if (!IsInBatch)
            Reopen();
    }

    CalendarState InMemory;
    CalendarState OnDisk;

private:
    using Link = std::pair<RecordId, RecordId>;
    // A pointer to one of the maps in CalendarState, which lets Insert and Delete serve tasks and
    // assignees and apply to either model.
    template<class Record>
    using Table = std::map<RecordId, Record> CalendarState::*;

    // Gives 0 to limit - 1, so limit must not be zero.
    unsigned Below(size_t limit) { return Random() % limit; }

    std::string RandomText(size_t maxLength)
    {
        std::string text(Below(maxLength + 1), ' ');
        // Characters run from 1 to 255, so a text never contains a zero byte.
        for (char& character : text)
            character = static_cast<char>(1 + Below(255));
        return text;
    }

    TaskRecord RandomTask()
    {
        TaskRecord task = Event(RandomText(MaxNameLength), TJulianDate(Below(65536)).Julian(), 930, 1700);
        task.Notes = RandomText(MaxNotesLength);
        task.Flags = Random();
        return task;
    }

    RecordId AnyOf(const auto& table)
    {
        // An empty table gives NoRecord, which also keeps a limit of zero away from Below.
        return table.empty() ? NoRecord : std::next(table.begin(), Below(table.size()))->first;
    }

    template<class Record>
    void Insert(Table<Record> table, Record record)
    {
        // A new record must take the lowest gap: with ids 1 and 3 in use it gets 2.
        RecordId lowestFree = 1;
        while ((InMemory.*table).contains(lowestFree))
            ++lowestFree;
        const bool wasSaved = Database.IsSaved();
        ASSERT_TRUE(Database.InsertRecord(record));
        ASSERT_EQ(record.Id, lowestFree);
        (InMemory.*table)[record.Id] = (OnDisk.*table)[record.Id] = record;
        EXPECT_EQ(Database.IsSaved(), wasSaved) << "A record is on disk, so it leaves nothing to save";
    }

    void UpdateTask()
    {
        TaskRecord task = RandomTask();
        task.Id = AnyOf(InMemory.Tasks);
        if (task.Id == NoRecord)
            return;
        const bool wasSaved = Database.IsSaved();
        ASSERT_TRUE(Database.UpdateRecord(task));
        InMemory.Tasks[task.Id] = OnDisk.Tasks[task.Id] = task;
        EXPECT_EQ(Database.IsSaved(), wasSaved);
    }

    template<class Record>
    void Delete(Table<Record> table, RecordId Link::* end)
    {
        const RecordId id = AnyOf(InMemory.*table);
        if (id == NoRecord)
            return;
        const bool wasSaved = Database.IsSaved();
        ASSERT_TRUE(Database.DeleteRecord<Record>(id));
        for (CalendarState* state : {&InMemory, &OnDisk}) {
            (state->*table).erase(id);
            // Links of a deleted record leave the file at once too, unlike those that RemoveLinks
            // takes away.
            std::erase_if(state->Links, [&](const Link& link) { return link.*end == id; });
        }
        EXPECT_EQ(Database.IsSaved(), wasSaved);
    }

    void AddLink()
    {
        const Link link = {AnyOf(InMemory.Tasks), AnyOf(InMemory.Assignees)};
        // This is also called with NoRecord when a table is empty, and must then change nothing.
        Database.AddLink(link.first, link.second);
        if (link.first != NoRecord && link.second != NoRecord)
            InMemory.Links.insert(link);
    }

    void RemoveLinks()
    {
        const RecordId task = AnyOf(InMemory.Tasks);
        Database.RemoveAllLinks(task);
        std::erase_if(InMemory.Links, [&](const Link& link) { return link.first == task; });
        // The calendar counts as changed even if the task had no links or there was no task at
        // all.
        EXPECT_FALSE(Database.IsSaved());
    }

    void Save(bool headerOnly)
    {
        InMemory.ViewPrefs.FaceName = RandomText(ViewPrefsRecord::MaxFaceNameLength);
        OnDisk.ViewPrefs = Database.Header().ViewPrefs = InMemory.ViewPrefs;
        // A save of the header alone leaves the old links in the file, so OnDisk keeps them as
        // well.
        if (!headerOnly)
            OnDisk.Links = InMemory.Links;
        ASSERT_TRUE(Database.Save(headerOnly));
        // Links that have changed still wait for a whole save.
        if (!headerOnly) {
            EXPECT_TRUE(Database.IsSaved());
        }
    }

    void RunBatch()
    {
        // A step inside the batch may start another batch. Putting the former value back keeps the
        // flag set until the outermost one ends, so Reopen is never called within a batch.
        const bool wasInBatch = std::exchange(IsInBatch, true);
        ASSERT_TRUE(Database.Batch([&] {
            for (int i = 0; i < 10; ++i)
                Step();
        }));
        IsInBatch = wasInBatch;
    }

    void Reopen()
    {
        ASSERT_TRUE(Database.Open(ReadWrite));
        InMemory = OnDisk;
    }

    // The seed is fixed, so a failing step number can be reached again by another run.
    std::mt19937 Random{19960303};
    bool IsInBatch = false;
};

TEST_F(RandomRun, TheCalendarAndItsFileFollowAPlainModel)
{
    ASSERT_TRUE(Database.Create());
    for (int step = 0; step < 1000; ++step) {
        Step();
        ASSERT_EQ(StateOf(Database), InMemory) << "step " << step;
        ASSERT_EQ(StoredState(FileName), OnDisk) << "step " << step;
    }
    // Both tables have had to grow more than once.
    EXPECT_GT(OnDisk.Tasks.size(), 120U);
    // With 20 slots at first and 10 more at each growth, the 31st assignee needs a second growth,
    // as the 121st task does with 80 and 40.
    EXPECT_GT(OnDisk.Assignees.size(), 30U);
}

} // namespace
