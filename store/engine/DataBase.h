#pragma once

#include "platform/os/File.h"
#include "store/engine/DbCursor.h"
#include "store/engine/FileHeader.h"
#include "store/engine/Records.h"

#include <functional>
#include <memory>
#include <vector>

// Where a database says what went wrong. The application shows a message box.
class ErrorSink {
public:
    virtual ~ErrorSink() = default;
    virtual void ShowDbError(TextId error) = 0;
};

// The handle on one calendar file. An operation that fails has told the ErrorSink why before it returns.
//
// `Record` is TaskRecord or AssigneeRecord, and chooses the table. Records are on disk as soon as they are written;
// links wait for SaveLinks or Save, and the header for Save.
class TDataBase {
public:
    enum class OpenMode { ReadOnly, ReadWrite };
    enum class Direction { First, Last, Next, Previous };

    // Touches no file.
    TDataBase(Path path, ErrorSink& errors);
    ~TDataBase();

    // Puts an empty calendar with default settings at the path, safely replacing any file there, and opens it for
    // writing. `predecessor` is the calendar that this one is about to succeed: its lock is no obstacle when both name
    // the same file, and after a failure it is as usable as before.
    [[nodiscard]] bool Create(TDataBase* predecessor = nullptr);
    // Opening for writing takes the lock and brings a file of an older version up to date.
    [[nodiscard]] bool Open(OpenMode mode, TDataBase* predecessor = nullptr);
    [[nodiscard]] bool Save(bool headerOnly = false);
    // Writes the links, and only when they differ from the stored ones. The header stays as it is stored.
    [[nodiscard]] bool SaveLinks();
    // With a settings file, records this calendar in it as the one last open.
    void Close(const Path& settingsFile = {});
    // What Close recorded; empty for none.
    static Path LastFileName(const Path& settingsFile);

    const Path& GetFileName() const;
    std::string GetFileTitle() const;
    FileHeader& Header();
    // Whether the links and the header are as stored. Records are always on disk, so they play no part.
    bool IsSaved() const;
    // The header that Save will write differs from the stored one.
    void SetDirty();

    template<class Record>
    [[nodiscard]] std::optional<Record> ReadRecord(RecordId id);
    // Steps through the table in id order, from the record read last or from `from`, which need not exist. Running out
    // of records is not an error.
    template<class Record>
    [[nodiscard]] std::optional<Record> Navigate(Direction direction);
    template<class Record>
    [[nodiscard]] std::optional<Record> Navigate(Direction direction, RecordId from);
    // The First or Next assignee of the task read last.
    [[nodiscard]] std::optional<AssigneeRecord> ReadLinked(Direction direction);

    // Whole tables in id order, much faster than by Navigate. They do not move the read cursor. `assignee` is the name
    // of the task's first linked assignee, or empty.
    bool ForEachTask(const std::function<void(TaskRecord&& task, const std::string& assignee)>& visit);
    std::vector<AssigneeRecord> ReadAssignees();
    size_t TaskCount() const;
    size_t AssigneeCount() const;

    // Gives `record` its id.
    template<class Record>
    [[nodiscard]] bool InsertRecord(Record& record);
    template<class Record>
    [[nodiscard]] bool UpdateRecord(const Record& record);
    // Takes the record's links with it, whichever end of them it is.
    template<class Record>
    [[nodiscard]] bool DeleteRecord(RecordId id);
    // Grows the table in one step to where `count` more records fit.
    template<class Record>
    [[nodiscard]] bool Reserve(size_t count);
    // Runs `changes`, whose insertions, updates and deletions are flushed once at the end and not one by one.
    [[nodiscard]] bool Batch(const std::function<void()>& changes);

    void AddLink(RecordId task, RecordId assignee);
    void RemoveLink(RecordId task, RecordId assignee);
    void RemoveAllLinks(RecordId task);
    void RemoveLinksTo(RecordId assignee);
    // How many tasks are linked to the assignee.
    size_t TasksLinkedTo(RecordId assignee) const;

private:
    // The read cursor keeps its id; the other two start afresh.
    template<class Record>
    void SetReadTables();
    template<class Record>
    void SetWriteTables(RecordId id = NoRecord);
    template<class Record>
    void SetDeleteTables(RecordId id);
    template<class Record>
    DbCursor CursorOn(RecordId id = NoRecord) const;

    template<class Record>
    std::optional<Record> Read(const DbCursor& cursor);
    template<class Record, class Visit>
    bool ForEach(Visit visit);
    // Answers whether the operation succeeded, and shows the error when it did not.
    bool Check(TextId result);

    std::unique_ptr<DbDescriptor> Descriptor;
    ErrorSink& Errors;
    // Three cursors, so that a walk through a table may change it on the way.
    DbCursor ReadCursor;
    DbCursor WriteCursor;
    DbCursor DeleteCursor;
    std::vector<RecordId> LinkedIds; // Of the record read last.
    size_t NextLinked = 0;
    bool IsHeaderAhead = false;
    bool AreLinksAhead = false;
};
