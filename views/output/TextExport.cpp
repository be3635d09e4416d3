/*
 * Turns the tasks that pass the container's filters into comma separated lines, each ended by CR
 * LF and with no header line. The fields are the number of the kind, description, assignee, start
 * date, start time, end date and end time.
 */
#include "views/output/TextExport.h"

#include "views/core/CalendarContainer.h"

namespace {

// Quoted as in RFC 4180, and only where it must be.
std::string Field(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;

    std::string quoted = "\"";
    // A quote inside the text is doubled: say "hi" becomes "say ""hi""".
    for (const char character : text)
        quoted.append(character == '"' ? 2 : 1, character);
    return quoted + '"';
}

std::string DateField(DayNumber day)
{
    return TJulianDate(day).FormatMDY(day == NoDate);
}

void WriteTextLine(const TVitalTaskInfo& task, std::string& text)
{
    // Only phases and action items give their own end date; the other kinds repeat the start date
    // in that field.
    const bool hasEndDate = task.Kind == TaskKind::Phase || task.Kind == TaskKind::ActionItem;
    text += std::to_string(static_cast<int>(task.Kind));
    for (const std::string& field :
         {Field(task.Description), Field(task.Assignee), DateField(task.StartDate), task.StartTime.Format(),
          DateField(hasEndDate ? task.EndDate : task.StartDate), task.EndTime.Format()})
        text.append(",").append(field);
    text += "\r\n";
}

} // namespace

std::string CommaDelimitedText(const TCalendarContainer& container)
{
    std::string text;
    for (const TVitalTaskInfo& task : container.Tasks().OwnTasks) {
        if (container.IsShown(task))
            WriteTextLine(task, text);
    }
    return text;
}
