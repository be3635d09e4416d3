/*
 * Finds tasks by text in the chosen fields, ignoring case, and returns keys with the own tasks
 * first. Empty text finds nothing, although it would match every field.
 */
#include "store/schedule/TaskSearch.h"

#include "platform/os/Windows1252.h"

std::vector<TaskKey> SearchTasks(const TaskIndexes& tasks, std::string_view text, SearchFields fields)
{
    if (text.empty())
        return {};

    const std::string wanted = Windows1252::ToUpper(text);
    const auto holdsText = [&](const std::string& field) {
        // The size test spares converting a field too short to match.
        return field.size() >= wanted.size() && Windows1252::ToUpper(field).find(wanted) != std::string::npos;
    };

    std::vector<TaskKey> found;
    tasks.ForEach([&](const TVitalTaskInfo& task) {
        if ((fields.Description && holdsText(task.Description)) || (fields.Assignee && holdsText(task.Assignee))
            || (fields.Notes && holdsText(task.Notes)))
            found.push_back(task.Key());
    });
    return found;
}
