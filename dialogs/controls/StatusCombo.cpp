#include "dialogs/controls/StatusCombo.h"

namespace {

constexpr int AheadOfSchedule = 2;

} // namespace

TStatusCombo::TStatusCombo(QWidget* parent)
    : QComboBox(parent)
{
    addItems({"Behind schedule", "On schedule", "Ahead of schedule", "Completed"});
}

TStatusCombo::Flags TStatusCombo::GetFlags() const
{
    Flags flags = {};
    flags[static_cast<size_t>(std::max(currentIndex(), 0))] = true;
    return flags;
}

void TStatusCombo::SetFlags(const Flags& flags)
{
    int status = AheadOfSchedule;
    for (size_t index = 0; index < flags.size(); ++index) {
        if (flags[index])
            status = static_cast<int>(index);
    }
    setCurrentIndex(status);
}
