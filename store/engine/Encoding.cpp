// The layout of a value is written once, as a Transfer function that names its fields in order to a reader or a writer.

#include "store/engine/Encoding.h"

#include <climits>

namespace {

// Takes fields off the front of the bytes, each call leaving Rest at the next field. The length is
// not checked, so the bytes must be long enough for all the fields that are read.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes)
        : Rest(bytes)
    {
    }

    template<class Stored, class Value>
    void Number(Value& value)
    {
        uint32_t bits = 0;
        // The lowest byte comes first, whatever the machine: 34 12 gives 0x1234. The cast to
        // uint8_t keeps a byte of 0x80 or more from being sign-extended, and the later one to
        // Stored brings back the number's sign, so that FF FF read as int16_t is -1.
        for (size_t i = 0; i < sizeof(Stored); ++i)
            bits |= uint32_t{static_cast<uint8_t>(Rest[i])} << i * CHAR_BIT;
        value = static_cast<Value>(static_cast<Stored>(bits));
        Skip(sizeof(Stored));
    }

    void Text(std::string& text, size_t maxLength)
    {
        // The field takes maxLength + 1 bytes however short the text is. The last is passed over
        // unread, so a text without a zero byte ends at maxLength.
        const std::string_view field = Rest.substr(0, maxLength);
        text = field.substr(0, field.find('\0'));
        Skip(maxLength + 1);
    }

    // Only the low 32 bits of a time are stored, and they ran over in February 2037. Of the two times that they may
    // stand for, the one nearer to `day` is meant.
    void Time(TimeValue& time, DayNumber day)
    {
        constexpr int64_t dayOfTimeZero = 2415386;
        constexpr TimeValue lap = TimeValue{1} << 32;

        Number<uint32_t>(time);
        const TimeValue midnight = (day - dayOfTimeZero) * MinutesPerDay * SecondsPerMinute;
        // For the day 50000 days after dayOfTimeZero, midnight is 4320000000. The time 10:00 on
        // that day is stored as 25068704, more than half a lap before midnight, so 4294967296 is
        // added and gives 4320036000. NoTime is left as it is.
        if (time != NoTime && midnight - time > lap / 2)
            time += lap;
    }

    void Skip(size_t count) { Rest.remove_prefix(count); }

private:
    std::string_view Rest;
};

class FieldWriter {
public:
    // `bytes` is all zeros and long enough.
    explicit FieldWriter(std::string& bytes)
        : Next(bytes.data())
    {
    }

    template<class Stored, class Value>
    void Number(Value value)
    {
        // Bits beyond the size of Stored are dropped, and a negative number keeps its low bytes:
        // -2 as int16_t becomes FE FF.
        for (size_t i = 0; i < sizeof(Stored); ++i)
            *Next++ = static_cast<char>(static_cast<uint32_t>(value) >> i * CHAR_BIT);
    }

    void Text(const std::string& text, size_t maxLength)
    {
        // Longer text is cut at maxLength. No terminator is written here: the zeros already in the
        // bytes serve as terminator and padding.
        text.copy(Next, maxLength);
        Skip(maxLength + 1);
    }

    void Time(TimeValue time, DayNumber /*day*/) { Number<uint32_t>(time); }
    void Skip(size_t count) { Next += count; }

private:
    // Points into the caller's string, which must not be resized while the writer is in use.
    char* Next;
};

// A `Value` to be read into, or a constant one to be written.
template<class Given, class Value>
concept MaybeConst = std::same_as<std::remove_const_t<Given>, Value>;

void Transfer(auto& fields, MaybeConst<FileStamp> auto& stamp)
{
    fields.template Number<uint8_t>(stamp.Major);
    fields.template Number<uint8_t>(stamp.Minor);
    fields.template Number<int16_t>(stamp.DayCount);
}

void Transfer(auto& fields, MaybeConst<ViewPrefsRecord> auto& prefs)
{
    for (auto* flag :
         {&prefs.ShowEvents, &prefs.ShowPhases, &prefs.ShowDeadlines, &prefs.ShowAnniversaries, &prefs.Weekends,
          &prefs.PlanningGrid, &prefs.OverlapEvents, &prefs.Horizontal, &prefs.SortByPriority, &prefs.SortByDate,
          &prefs.SortByStatus, &prefs.PhaseStyle1, &prefs.PhaseStyle2, &prefs.PhaseStyle3, &prefs.WordWrap})
        fields.template Number<int16_t>(*flag);
    fields.Text(prefs.FaceName, ViewPrefsRecord::MaxFaceNameLength);
    fields.template Number<int16_t>(prefs.ViewKind);
    for (auto& color : prefs.Colors)
        fields.template Number<int16_t>(color);
    for (auto& title : prefs.Titles)
        fields.Text(title, ViewPrefsRecord::MaxTitleLength);
}

// The rest of the header is reserved.
void Transfer(auto& fields, MaybeConst<FileHeader> auto& header)
{
    Transfer(fields, header.Stamp);
    Transfer(fields, header.ViewPrefs);
}

void Transfer(auto& fields, MaybeConst<RecurrenceRule> auto& rule)
{
    constexpr size_t reserved = 4;

    fields.template Number<uint32_t>(rule.Mask);
    // Passed over in reading and left zero in writing, so a value here does not survive decoding
    // and encoding.
    fields.Skip(reserved);
    fields.template Number<int32_t>(rule.EndDate);
    fields.template Number<int16_t>(rule.Number);
}

void Transfer(auto& fields, MaybeConst<TaskRecord> auto& task)
{
    fields.template Number<uint16_t>(task.Id);
    fields.template Number<int16_t>(task.Kind);
    fields.Text(task.Description, MaxNameLength);
    Transfer(fields, task.Recurrence);
    fields.template Number<int32_t>(task.StartDate);
    fields.Text(task.Notes, MaxNotesLength);
    fields.template Number<int16_t>(task.PriorNotice);
    // Both times are resolved against StartDate, which must therefore be read before them; EndDate
    // comes only later in the record.
    fields.Time(task.StartTime, task.StartDate);
    fields.Time(task.EndTime, task.StartDate);
    fields.template Number<int32_t>(task.EndDate);
    fields.template Number<uint32_t>(task.Flags);
}

void Transfer(auto& fields, MaybeConst<AssigneeRecord> auto& assignee)
{
    fields.template Number<uint16_t>(assignee.Id);
    fields.Text(assignee.Name, MaxNameLength);
}

void Transfer(auto& fields, MaybeConst<TaskAssigneeLink> auto& link)
{
    fields.template Number<uint16_t>(link.Task);
    fields.template Number<uint16_t>(link.Assignee);
}

} // namespace

template<class Value>
std::string Encode(const Value& value)
{
    // StoredSize must cover all that Transfer writes, since the writer cannot grow the string.
    std::string bytes(StoredSize<Value>, '\0');
    FieldWriter writer(bytes);
    Transfer(writer, value);
    return bytes;
}

template<class Value>
Value Decode(std::string_view bytes)
{
    Value value;
    FieldReader reader(bytes);
    Transfer(reader, value);
    return value;
}

// Works on a task or an assignee, as both begin with the id; two bytes are enough.
RecordId DecodeId(std::string_view record)
{
    RecordId id = NoRecord;
    FieldReader(record).Number<uint16_t>(id);
    return id;
}

void EncodeId(std::string& record, RecordId id)
{
    FieldWriter(record).Number<uint16_t>(id);
}

// The templates are defined in this source file, so other files can link only to the types listed
// here, and a new one needs its own line.
template std::string Encode(const FileHeader&);
template std::string Encode(const TaskRecord&);
template std::string Encode(const AssigneeRecord&);
template std::string Encode(const TaskAssigneeLink&);
template FileStamp Decode(std::string_view);
template FileHeader Decode(std::string_view);
template TaskRecord Decode(std::string_view);
template AssigneeRecord Decode(std::string_view);
template TaskAssigneeLink Decode(std::string_view);
