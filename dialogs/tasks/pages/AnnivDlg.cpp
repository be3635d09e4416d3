/*
 * Edits the type of an anniversary and whether it returns by day or by weekday. The two entries of
 * the occurs list are worded from the typed date, so each change of the date field refills the
 * list, and the choice itself is kept by position.
 */
#include "dialogs/tasks/pages/AnnivDlg.h"

#include "dialogs/tasks/buffers/YearlyChoices.h"
#include "dialogs/tasks/pages/DateTransfer.h"
#include "platform/ui/TextConversion.h"

namespace {

// Positions in the occurs list, so they must follow the order in which FillOccursList adds the
// entries.
enum OccursEntry { ByDay, ByWeekday };

} // namespace

TAnnivDlg::TAnnivDlg(TaskEntryBuffer& buffer)
    : EntryPage(buffer, "Anniversary Info", "Date")
    , Buffer(buffer)
{
    AddPriorNotice(buffer.PriorNotice);
    Properties.setupUi(AddProperties());
    AddTabStops({Properties.type, Properties.occurs});
    connect(Form.date, &TDateControl::Changed, this, &TAnnivDlg::FillOccursList);
}

void TAnnivDlg::TransferData(TransferDirection direction)
{
    // Must come first when loading, since FillOccursList reads the date from the control and not
    // from the buffer.
    EntryPage::TransferData(direction);
    Transfer(direction, *Properties.type, &TAnnivTypeCombo::GetType, &TAnnivTypeCombo::SetType, Buffer.ColorOrType);

    if (direction == TransferDirection::ToBuffer) {
        Buffer.YearlyByWeekday = Properties.occurs->currentIndex() == ByWeekday;
    } else {
        // Drops the entries of an earlier date, which FillOccursList would leave standing if the
        // new one has no value.
        Properties.occurs->clear();
        FillOccursList();
        Properties.occurs->setCurrentIndex(Buffer.YearlyByWeekday ? ByWeekday : ByDay);
    }
}

void TAnnivDlg::FillOccursList()
{
    const DateField typed = ValueOf(*Form.date);
    if (typed.Value() == NoDate)
        return;

    const TJulianDate date(typed.Value());
    QComboBox& list = *Properties.occurs;
    // Read before clear() resets the index to -1. An empty list also gives -1, which becomes
    // ByDay.
    const int chosen = std::max<int>(list.currentIndex(), ByDay);
    list.clear();
    list.addItems({FromCalendarText(YearlyByDayText(date)), FromCalendarText(YearlyByWeekdayText(date))});
    list.setCurrentIndex(chosen);
}
