#include "bench/Budget.h"
#include "bench/Loads.h"
#include "store/schedule/TaskSearch.h"

namespace {

constexpr double SearchMilliseconds = 100;

// The slowest search: every task has notes of full length, and the text is in none of them.
void SearchFullNotes(benchmark::State& state)
{
    std::string notes;
    while (notes.size() < MaxNotesLength)
        notes += "Bring the minutes of the last meeting. ";
    notes.resize(MaxNotesLength);

    TaskIndexes tasks;
    for (auto& [task, assignee] : MakeLoad(Load::Mixed, FullLoad)) {
        task.Id = static_cast<RecordId>(tasks.OwnTasks.size() + 1);
        task.Notes = notes;
        tasks.OwnTasks.Add({OwnFile, task, assignee});
    }

    while (state.KeepRunning())
        benchmark::DoNotOptimize(SearchTasks(tasks, "budget", {}));
    SetTimeBudget(state, SearchMilliseconds);
}
BENCHMARK(SearchFullNotes);

} // namespace
