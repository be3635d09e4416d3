/*
 * Loads the full mixed calendar from its file into a recording host, times a search dialog on it,
 * and then checks that the result was complete.
 */
#include "bench/Budget.h"
#include "bench/Loads.h"
#include "dialogs/lists/SearchDlg.h"
#include "tests/support/ui/Widgets.h"
#include "tests/support/views/RecordingHost.h"

#include <QLineEdit>
#include <QListView>

namespace {

constexpr double SearchMilliseconds = 100;

// From pressing Search until the sorted list is painted.
void SearchHittingEveryTask(benchmark::State& state)
{
    RecordingHost host;
    TDataBase database(LoadFile(Load::Mixed, FullLoad), host);
    if (!database.Open(TDataBase::OpenMode::ReadOnly) || !host.Indexes.OwnTasks.Load(database, OwnFile))
        state.SkipWithError("The calendar cannot be read.");
    TSearchDlg dialog(host, nullptr);
    ShowAndActivate(dialog);
    // Each description in the load reads "Task number" and a figure, so this text matches them
    // all.
    Child<QLineEdit>(dialog, "searchText").setText("number");
    auto& results = Child<QListView>(dialog, "results");

    while (state.KeepRunning()) {
        dialog.CmSearch();
        // repaint paints at once, within the measured time, where update would only queue the
        // painting.
        results.viewport()->repaint();
    }

    // Checked after the loop, so that the check is not timed.
    if (results.model()->rowCount() != FullLoad)
        state.SkipWithError("The search did not find every task.");
    SetTimeBudget(state, SearchMilliseconds);
}
BENCHMARK(SearchHittingEveryTask);

} // namespace
