#pragma once

#include "tests/support/plain/Sandbox.h"
#include "tests/support/plain/Tasks.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using enum TDataBase::Direction;
using enum TDataBase::OpenMode;

// Everything that can be read from a calendar.
struct CalendarState {
    ViewPrefsRecord ViewPrefs;
    std::map<RecordId, TaskRecord> Tasks;
    std::map<RecordId, AssigneeRecord> Assignees;
    std::multiset<std::pair<RecordId, RecordId>> Links;

    bool operator==(const CalendarState&) const = default;
};

void PrintTo(const CalendarState& state, std::ostream* out);
CalendarState StateOf(TDataBase& database);
CalendarState StoredState(const Path& path);

// The bytes of a file, put together without the engine's help.
namespace Raw {

inline const std::string FileTag = "\xA8\xA2\xD2\xB8\xBA";
inline const std::string TasksTag = "\xC8\xA2\xC6\xB6\xC6";
inline const std::string AssigneesTag = "\xC4\xAA\xC6\xC0\xBC";
inline const std::string LinksTag = "\xC8\xA2\x5A\xC4\xAA";

std::string Zeros(size_t count);
std::string Words(std::initializer_list<int> values);
std::string Long(uint32_t value);
std::string Padded(std::string bytes, size_t size);

// The file tag and a header of `size` bytes that holds nothing but a version.
std::string Head(int major = 3, int minor = 1, size_t size = 674);
std::string Task(int id, const std::string& description);
std::string Assignee(int id, const std::string& name);
// Tasks 1 and 2 around an empty slot, assigned to Ann and Bob.
std::string Sections();

} // namespace Raw

class CalendarTest : public testing::Test {
protected:
    RecordId AddTask(const std::string& description = "Task");
    RecordId AddAssignee(const std::string& name = "Name");
    // The errors shown since the last call.
    std::vector<TextId> Shown() { return std::exchange(Errors.Errors, {}); }
    void TearDown() override { EXPECT_THAT(Shown(), testing::IsEmpty()); }

    FixedClock Now{{1996, 3, 3}};
    TempDirectory Directory;
    Path FileName = Directory / "Work.DLM";
    RecordedErrors Errors;
    TDataBase Database{FileName, Errors};
};
