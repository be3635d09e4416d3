#include "dialogs/settings/FontList.h"

#include "platform/ui/ScrollFrame.h"
#include "platform/ui/TextConversion.h"
#include "store/engine/FileHeader.h"
#include "views/settings/FontSet.h"

#include <QFontDatabase>

namespace {

bool CannotBeStored(const QString& family)
{
    const std::optional<std::string> face = ToCalendarText(family);
    return !face || face->size() > ViewPrefsRecord::MaxFaceNameLength;
}

} // namespace

TFontList::TFontList(QWidget* parent)
    : QListWidget(parent)
{
    KeepFrameWhole(*this);
    FillFontList();
}

void TFontList::FillFontList()
{
    QStringList families = QFontDatabase::families();
    families += TFontSet::DefaultFace;
    // Qt lists a family that several foundries supply once for each, as "Family [Foundry]".
    for (QString& family : families)
        family = family.section(" [", 0, 0);
    families.removeDuplicates();
    families.removeIf(CannotBeStored);
    families.sort(Qt::CaseInsensitive);
    addItems(families);
}

void TFontList::Transfer(TransferDirection direction, std::string& face)
{
    if (direction == TransferDirection::ToControls) {
        setCurrentItem(Find(face));
        return;
    }
    // Not the current item: merely taking the focus makes the first one current.
    const QListWidgetItem* picked = selectedItems().value(0);
    if (picked && picked != Find(face))
        face = ToCalendarText(picked->text()).value_or(face);
}

QListWidgetItem* TFontList::Find(const std::string& face) const
{
    return findItems(FromCalendarText(face), Qt::MatchFixedString).value(0);
}
