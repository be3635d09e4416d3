#include "dialogs/controls/ResCombo.h"

#include "dialogs/controls/CalendarLineEdit.h"
#include "platform/ui/TextConversion.h"

namespace {

constexpr int LeastShownCharacters = 12;

} // namespace

TResCombo::TResCombo(QWidget* parent)
    : QComboBox(parent)
    , Edit(new CalendarLineEdit(this))
{
    setLineEdit(Edit);
    // Completion would turn a new "Al" into the "Alice" of the list.
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    // That policy keeps room for an icon, which would make this field higher than its neighbours.
    setIconSize({0, 0});
    setMinimumContentsLength(LeastShownCharacters);
}

void TResCombo::Fill(const std::vector<AssigneeRecord>& assignees)
{
    const std::string name = GetText();
    QStringList names;
    for (const AssigneeRecord& assignee : assignees)
        names += FromCalendarText(assignee.Name);
    clear();
    addItems(names);
    SetText(name);
}

std::string TResCombo::GetText() const
{
    return Edit->GetText();
}

void TResCombo::SetText(std::string_view name)
{
    setCurrentIndex(findText(FromCalendarText(name)));
    Edit->SetText(name);
}
