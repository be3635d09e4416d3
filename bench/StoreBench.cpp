#include "bench/Budget.h"
#include "bench/Loads.h"
#include "bench/Memory.h"
#include "store/engine/DbDescriptor.h"
#include "store/engine/Encoding.h"
#include "store/engine/Tags.h"
#include "store/schedule/PastDue.h"
#include "store/schedule/TaskIndex.h"
#include "tests/support/plain/Sandbox.h"

namespace {

constexpr double OpenMilliseconds = 150;
constexpr double OpenMegabytes = 40;
constexpr double OpenGrowth = 8;
constexpr double BatchMilliseconds = 2000;
constexpr int RepeatedCopies = 20000;
constexpr double DeleteRepeatedMilliseconds = 100;
// Saving a task in its editor writes its links, so this is part of the wait for the editor's Save.
constexpr double SaveLinksMilliseconds = 100;
constexpr double HostileOpenMilliseconds = 1000;
constexpr double HostileOpenMegabytes = 16;

void OpenAndIndex(benchmark::State& state, const Path& file)
{
    RecordedErrors errors;
    TDataBase database(file, errors);
    TaskIndex tasks;
    if (!database.Open(TDataBase::OpenMode::ReadWrite) || !tasks.Load(database, OwnFile))
        state.SkipWithError("The calendar cannot be read.");
}

void OpenCalendar(benchmark::State& state)
{
    const Path& file = LoadFile(Load::Events, state.range());
    while (state.KeepRunning())
        OpenAndIndex(state, file);

    if (state.range() == FullLoad) {
        SetTimeBudget(state, OpenMilliseconds);
        AddFigure(state, "MB", MegabytesTakenBy([&] { OpenAndIndex(state, file); }), OpenMegabytes);
    }
}
BENCHMARK(OpenCalendar)->Arg(SmallLoad)->Arg(LargeLoad)->Arg(FullLoad);

// The two take turns, so that whatever else the machine is doing slows both alike.
void OpenFullAgainstLargeCalendar(benchmark::State& state)
{
    const auto timeToOpen = [&](const Path& file) {
        const auto start = std::chrono::steady_clock::now();
        OpenAndIndex(state, file);
        return std::chrono::steady_clock::now() - start;
    };
    const Path& largeFile = LoadFile(Load::Events, LargeLoad);
    const Path& fullFile = LoadFile(Load::Events, FullLoad);
    std::chrono::duration<double> large{};
    std::chrono::duration<double> full{};
    while (state.KeepRunning()) {
        large += timeToOpen(largeFile);
        full += timeToOpen(fullFile);
    }
    AddFigure(state, "times", full / large, OpenGrowth);
}
BENCHMARK(OpenFullAgainstLargeCalendar);

// Times `change`, each time on a fresh copy of the full mixed load.
void TimeChange(benchmark::State& state, const std::function<bool(TDataBase&)>& change)
{
    const TempDirectory directory;
    const std::string original = ReadFile(LoadFile(Load::Mixed, FullLoad));
    RecordedErrors errors;
    TDataBase database(directory / "copy.DLM", errors);
    while (state.KeepRunning()) {
        state.PauseTiming();
        WriteFile(database.GetFileName(), original);
        const bool isReady = database.Open(TDataBase::OpenMode::ReadWrite) && database.Save();
        state.ResumeTiming();
        if (!isReady || !change(database) || !errors.Errors.empty())
            state.SkipWithError("The calendar cannot be changed.");
    }
}

void SaveFullCalendar(benchmark::State& state)
{
    TimeChange(state, [](TDataBase& database) { return database.Save(); });
}
BENCHMARK(SaveFullCalendar)->Iterations(3);

void UpdateOneTask(benchmark::State& state)
{
    TimeChange(state, [](TDataBase& database) { return database.UpdateRecord(TaskRecord{.Id = 1}); });
}
BENCHMARK(UpdateOneTask)->Iterations(3);

void DeleteOneAssignedTask(benchmark::State& state)
{
    TimeChange(state, [](TDataBase& database) { return database.DeleteRecord<TaskRecord>(1); });
}
BENCHMARK(DeleteOneAssignedTask)->Iterations(3);

// What a task editor's Save adds when the task has a new assignee: the links go to disk with it.
void ReassignOneTask(benchmark::State& state)
{
    SetTimeBudget(state, SaveLinksMilliseconds);
    TimeChange(state, [](TDataBase& database) {
        const size_t linked = database.TasksLinkedTo(2);
        database.RemoveAllLinks(1);
        database.AddLink(1, 2);
        return database.TasksLinkedTo(2) == linked + 1 && database.SaveLinks();
    });
}
BENCHMARK(ReassignOneTask)->Iterations(3);

void UpdateAndDeleteEveryTask(benchmark::State& state)
{
    TimeChange(state, [](TDataBase& database) {
        return database.Batch([&] {
            for (RecordId id = 1; id <= MaxRecordId; ++id)
                std::ignore = database.UpdateRecord(TaskRecord{.Id = id}) && database.DeleteRecord<TaskRecord>(id);
        });
    });
    SetTimeBudget(state, BatchMilliseconds);
}
BENCHMARK(UpdateAndDeleteEveryTask)->Iterations(3);

void DeletePastDueTasks(benchmark::State& state)
{
    TimeChange(state, [](TDataBase& database) {
        DeletePastDue(database, Today());
        return true;
    });
    SetTimeBudget(state, BatchMilliseconds);
}
BENCHMARK(DeletePastDueTasks)->Iterations(3);

// A damaged file may hold one record many times over, and deleting the record empties every copy.
void DeleteRepeatedRecord(benchmark::State& state)
{
    const TempDirectory directory;
    std::string bytes = std::string(FileTag) + Encode(FileHeader{.Stamp = {3, 1}}) + std::string(TasksTag);
    TaskRecord task = Deadline("Copied", Today());
    task.Id = 1;
    const std::string copy = Encode(task);
    for (int copies = 0; copies < RepeatedCopies; ++copies)
        bytes += copy;
    bytes += AssigneesTag;

    RecordedErrors errors;
    TDataBase database(directory / "repeated.DLM", errors);
    while (state.KeepRunning()) {
        state.PauseTiming();
        WriteFile(database.GetFileName(), bytes);
        const bool isOpen = database.Open(TDataBase::OpenMode::ReadWrite);
        state.ResumeTiming();
        if (!isOpen || !database.DeleteRecord<TaskRecord>(1) || !errors.Errors.empty())
            state.SkipWithError("The record cannot be deleted.");
    }
    SetTimeBudget(state, DeleteRepeatedMilliseconds);
}
BENCHMARK(DeleteRepeatedRecord)->Iterations(3);

// A file may be as large as a calendar may be, and laid out to make its sections slow to find: tags back to back,
// each a section; or link or assignee sections whose entries never begin with one of the tags among them, and a
// ragged end, so that tag after tag is tried as the start of the rest. The sections of the first hold nothing, so what
// opening it takes is what finding them takes.
void OpenHostileCalendar(benchmark::State& state)
{
    const struct {
        const char* Name;
        Tag Repeated;
        size_t Period;
        size_t RaggedEnd;
    } shapes[] = {
        {"tags back to back", TasksTag, TagSize, 0},
        {"links that run on", LinksTag, 8, 2},
        {"assignees that run on", AssigneesTag, StoredSize<AssigneeRecord>, 1},
    };
    const auto& shape = shapes[state.range()];
    state.SetLabel(shape.Name);

    const TempDirectory directory;
    std::string bytes = std::string(FileTag) + Encode(FileHeader{.Stamp = {3, 1}});
    std::string piece(shape.Period, 'x');
    piece.replace(0, TagSize, std::string_view(shape.Repeated));
    while (bytes.size() + piece.size() + shape.RaggedEnd <= static_cast<size_t>(MaxCalendarSize))
        bytes += piece;
    bytes.append(shape.RaggedEnd, 'x');
    const Path file = directory / "hostile.DLM";
    WriteFile(file, bytes);

    RecordedErrors errors;
    const auto open = [&] {
        TDataBase database(file, errors);
        if (!database.Open(TDataBase::OpenMode::ReadOnly))
            state.SkipWithError("The calendar cannot be read.");
    };
    while (state.KeepRunning())
        open();
    SetTimeBudget(state, HostileOpenMilliseconds);
    if (state.range() == 0)
        AddFigure(state, "MB", MegabytesTakenBy(open), HostileOpenMegabytes);
}
BENCHMARK(OpenHostileCalendar)->DenseRange(0, 2)->Iterations(1);

} // namespace
