/*
 * Gives typed access to one calendar file on top of the Db and Idx functions, which work on a
 * shared descriptor and on cursors. The record type picks the tables through CursorOn, Encode and
 * Decode turn records into bytes and back, and Check passes each failed result to the error sink.
 * Reading a record moves the read cursor and lists its links for ReadLinked, while writes and
 * deletions use cursors of their own. Two flags track whether the header and the links are ahead
 * of the file.
 */
#include "store/engine/DataBase.h"

#include "platform/os/Profile.h"
#include "store/engine/DbFile.h"
#include "store/engine/DbRecords.h"

#include <set>
#include <unordered_map>

namespace {

constexpr std::string_view SettingsSection = "DBObject";
constexpr std::string_view FileNameKey = "FileName";
constexpr std::string_view NoFileName = "NOFILE?";

Path FullPath(Path path)
{
    // With an error code, absolute does not throw; at a failure the path stays as it was given.
    std::error_code error;
    Path full = std::filesystem::absolute(path, error);
    return error ? std::move(path) : std::move(full);
}

RecordId StepId(const DbCursor& cursor, TDataBase::Direction direction)
{
    switch (direction) {
    case TDataBase::Direction::First:
        return DbFirstId(cursor);
    case TDataBase::Direction::Last:
        return DbLastId(cursor);
    case TDataBase::Direction::Next:
        return DbNextId(cursor);
    case TDataBase::Direction::Previous:
        return DbPrevId(cursor);
    }
    // Navigate takes this as the end of the table.
    return NoRecord;
}

} // namespace

TDataBase::TDataBase(Path path, ErrorSink& errors)
    : Descriptor(std::make_unique<DbDescriptor>())
    , Errors(errors)
{
    Descriptor->FileName = FullPath(std::move(path));
}

TDataBase::~TDataBase() = default;

bool TDataBase::Create(TDataBase* predecessor)
{
    // Also clears the read cursor and both flags, so that no position or unsaved mark carries over
    // to the new file.
    Close();
    return Check(DbCreate(*Descriptor, predecessor ? predecessor->Descriptor.get() : nullptr));
}

bool TDataBase::Open(OpenMode mode, TDataBase* predecessor)
{
    Close();
    const File::Access access = mode == OpenMode::ReadOnly ? File::Access::Read : File::Access::ReadWrite;
    if (!Check(DbOpen(*Descriptor, access, predecessor ? predecessor->Descriptor.get() : nullptr)))
        return false;
    // The header is looked at only after DbOpen has succeeded. An outdated file opened read-only
    // is left as it is, and a failed upgrade fails the whole opening.
    return mode == OpenMode::ReadOnly || !Header().Stamp.IsOutdated() || Check(UpgradeCalendarFile(*Descriptor));
}

bool TDataBase::Save(bool headerOnly)
{
    // At a failure both flags stay as they were, so IsSaved does not claim success.
    if (!Check(DbSave(*Descriptor, headerOnly)))
        return false;
    IsHeaderAhead = false;
    // Unsaved links stay marked after a header-only save; a full save clears the mark.
    AreLinksAhead = AreLinksAhead && headerOnly;
    return true;
}

bool TDataBase::SaveLinks()
{
    if (!Check(DbSaveLinks(*Descriptor)))
        return false;
    AreLinksAhead = false;
    return true;
}

void TDataBase::Close(const Path& settingsFile)
{
    DbClose(*Descriptor);
    ReadCursor = {};
    IsHeaderAhead = AreLinksAhead = false;
    if (settingsFile.empty())
        return;

    Profile settings(settingsFile);
    settings.Set(SettingsSection, FileNameKey, GetFileName().native());
    // The worst that comes of a failure is that the next start opens another calendar.
    std::ignore = settings.Save();
}

Path TDataBase::LastFileName(const Path& settingsFile)
{
    const std::string name = Profile(settingsFile).Get(SettingsSection, FileNameKey);
    // The placeholder in the settings means the same as no entry: an empty path.
    return name == NoFileName ? Path() : Path(name);
}

const Path& TDataBase::GetFileName() const
{
    return Descriptor->FileName;
}

std::string TDataBase::GetFileTitle() const
{
    return GetBaseFileName(*Descriptor);
}

FileHeader& TDataBase::Header()
{
    return Descriptor->Header;
}

bool TDataBase::IsSaved() const
{
    return !IsHeaderAhead && !AreLinksAhead;
}

void TDataBase::SetDirty()
{
    IsHeaderAhead = true;
}

template<class Record>
std::optional<Record> TDataBase::ReadRecord(RecordId id)
{
    // Read through a separate cursor, so a failure leaves the read cursor and its list of links on
    // the record read before.
    std::optional<Record> record = Read<Record>(CursorOn<Record>(id));
    if (!record)
        return std::nullopt;

    // This rebuilds the cursor with the old id, so the new id has to be set after it.
    SetReadTables<Record>();
    ReadCursor.Id = id;
    if (ReadCursor.LinkedTable) {
        // A snapshot: links added or removed later do not show here until the record is read
        // again.
        LinkedIds = DbLinkedIds(ReadCursor);
        NextLinked = 0;
    }
    return record;
}

template<class Record>
std::optional<Record> TDataBase::Navigate(Direction direction)
{
    // Both tables share this id. After task 7 was read, Next among the assignees looks for the one
    // that follows id 7.
    return Navigate<Record>(direction, ReadCursor.Id);
}

template<class Record>
std::optional<Record> TDataBase::Navigate(Direction direction, RecordId from)
{
    const RecordId id = StepId(CursorOn<Record>(from), direction);
    // Running out skips ReadRecord, so no error is shown and the read cursor stays on the last
    // record.
    return id == NoRecord ? std::nullopt : ReadRecord<Record>(id);
}

std::optional<AssigneeRecord> TDataBase::ReadLinked(Direction direction)
{
    // Only First is told apart; any other direction moves on. With links to 4 and 9, First gives
    // 4, Next gives 9, and another Next gives nothing.
    if (direction == Direction::First)
        NextLinked = 0;
    if (!ReadCursor.LinkedTable || NextLinked == LinkedIds.size())
        return std::nullopt;
    return Read<AssigneeRecord>(CursorOn<AssigneeRecord>(LinkedIds[NextLinked++]));
}

bool TDataBase::ForEachTask(const std::function<void(TaskRecord&& task, const std::string& assignee)>& visit)
{
    // Collected in one pass beforehand, so that each task costs a lookup and not another read.
    std::unordered_map<RecordId, std::string> names;
    if (!ForEach<AssigneeRecord>([&](AssigneeRecord&& assignee) { names[assignee.Id] = std::move(assignee.Name); }))
        return false;

    const std::vector<RecordId> assigneeOf = IdxFirstLinkedIds(Descriptor->Links);
    return ForEach<TaskRecord>([&](TaskRecord&& task) {
        // The list is indexed by task id and may be shorter than the ids in use: with 5 entries,
        // task 8 falls back to NoRecord, for which the map yields an empty name. The lookup must
        // come before the task is moved from.
        const std::string& name = names[task.Id < assigneeOf.size() ? assigneeOf[task.Id] : NoRecord];
        visit(std::move(task), name);
    });
}

std::vector<AssigneeRecord> TDataBase::ReadAssignees()
{
    std::vector<AssigneeRecord> assignees;
    // Check has already shown any failure; the list then holds just what was visited before it.
    ForEach<AssigneeRecord>([&](AssigneeRecord&& assignee) { assignees.push_back(std::move(assignee)); });
    return assignees;
}

size_t TDataBase::TaskCount() const
{
    return Descriptor->Tasks.Index.Count;
}

size_t TDataBase::AssigneeCount() const
{
    return Descriptor->Assignees.Index.Count;
}

template<class Record>
bool TDataBase::InsertRecord(Record& record)
{
    SetWriteTables<Record>();
    if (!Check(DbAdd(WriteCursor, Encode(record))))
        return false;
    // DbAdd leaves the new id in the write cursor. After a failure the caller's record is
    // unchanged.
    record.Id = WriteCursor.Id;
    return true;
}

template<class Record>
bool TDataBase::UpdateRecord(const Record& record)
{
    SetWriteTables<Record>(record.Id);
    return Check(DbUpdate(WriteCursor, Encode(record)));
}

template<class Record>
bool TDataBase::DeleteRecord(RecordId id)
{
    SetDeleteTables<Record>(id);
    return Check(DbDelete(DeleteCursor));
}

template<class Record>
bool TDataBase::Reserve(size_t count)
{
    SetWriteTables<Record>();
    return Check(DbGrowTable(WriteCursor, count));
}

bool TDataBase::Batch(const std::function<void()>& changes)
{
    return Check(DbBatch(*Descriptor, changes));
}

void TDataBase::AddLink(RecordId task, RecordId assignee)
{
    SetWriteTables<TaskRecord>(task);
    // The removals below set the flag regardless, which costs no more than a needless save.
    if (DbAddLink(WriteCursor, assignee))
        AreLinksAhead = true;
}

void TDataBase::RemoveLink(RecordId task, RecordId assignee)
{
    SetDeleteTables<TaskRecord>(task);
    DbRemoveLink(DeleteCursor, assignee);
    AreLinksAhead = true;
}

void TDataBase::RemoveAllLinks(RecordId task)
{
    SetDeleteTables<TaskRecord>(task);
    DbRemoveLinks(DeleteCursor);
    AreLinksAhead = true;
}

void TDataBase::RemoveLinksTo(RecordId assignee)
{
    SetDeleteTables<AssigneeRecord>(assignee);
    DbRemoveLinks(DeleteCursor);
    AreLinksAhead = true;
}

size_t TDataBase::TasksLinkedTo(RecordId assignee) const
{
    // A set, so a task counts once however many links it has: links 3-7, 3-7 and 5-7 give 2 for
    // assignee 7.
    std::set<RecordId> tasks;
    for (const TaskAssigneeLink& link : IdxAllLinks(Descriptor->Links)) {
        if (link.Assignee == assignee)
            tasks.insert(link.Task);
    }
    return tasks.size();
}

template<class Record>
void TDataBase::SetReadTables()
{
    ReadCursor = CursorOn<Record>(ReadCursor.Id);
}

template<class Record>
void TDataBase::SetWriteTables(RecordId id)
{
    WriteCursor = CursorOn<Record>(id);
}

template<class Record>
void TDataBase::SetDeleteTables(RecordId id)
{
    DeleteCursor = CursorOn<Record>(id);
}

template<class Record>
DbCursor TDataBase::CursorOn(RecordId id) const
{
    // The one place where a record type is turned into tables; each type must supply Table and
    // LinkedTable.
    return DbInitCursor(*Descriptor, Record::Table, Record::LinkedTable, id);
}

template<class Record>
std::optional<Record> TDataBase::Read(const DbCursor& cursor)
{
    std::string bytes;
    if (!Check(DbRead(cursor, bytes)))
        return std::nullopt;
    return Decode<Record>(bytes);
}

template<class Record, class Visit>
bool TDataBase::ForEach(Visit visit)
{
    return Check(DbReadAll(CursorOn<Record>(), [&](std::string_view bytes) { visit(Decode<Record>(bytes)); }));
}

bool TDataBase::Check(TextId result)
{
    // Callers need only pass the answer on, since showing the error again would repeat the
    // message.
    if (result != TextId::None)
        Errors.ShowDbError(result);
    return result == TextId::None;
}

// The template bodies are in this source file, so other files can link only to the instances
// listed here. A further record type needs its own set.
template std::optional<TaskRecord> TDataBase::ReadRecord(RecordId);
template std::optional<TaskRecord> TDataBase::Navigate(Direction);
template std::optional<TaskRecord> TDataBase::Navigate(Direction, RecordId);
template bool TDataBase::InsertRecord(TaskRecord&);
template bool TDataBase::UpdateRecord(const TaskRecord&);
template bool TDataBase::DeleteRecord<TaskRecord>(RecordId);
template bool TDataBase::Reserve<TaskRecord>(size_t);

template std::optional<AssigneeRecord> TDataBase::ReadRecord(RecordId);
template std::optional<AssigneeRecord> TDataBase::Navigate(Direction);
template std::optional<AssigneeRecord> TDataBase::Navigate(Direction, RecordId);
template bool TDataBase::InsertRecord(AssigneeRecord&);
template bool TDataBase::UpdateRecord(const AssigneeRecord&);
template bool TDataBase::DeleteRecord<AssigneeRecord>(RecordId);
template bool TDataBase::Reserve<AssigneeRecord>(size_t);
