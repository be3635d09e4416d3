#include "dialogs/sheet/PropertyDialog.h"

#include "dialogs/sheet/PropertyTab.h"
#include "platform/ui/Modal.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int Margin = 8;
constexpr int GapAboveButtons = 6;

} // namespace

TPropertyDialog::TPropertyDialog(QWidget* parent, SheetStyle style)
    : QDialog(parent)
    , Tab(new TPropertyTab(*this, style))
    , Buttons(new QWidget(this))
    , Style(style)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Margin, Margin, Margin, Margin);
    column->setSpacing(GapAboveButtons);
    column->addWidget(Tab, 1);
    column->addWidget(Buttons);

    connect(new QShortcut(Qt::CTRL | Qt::Key_PageDown, this), &QShortcut::activated, this, &TPropertyDialog::NextPage);
    connect(new QShortcut(Qt::CTRL | Qt::Key_PageUp, this), &QShortcut::activated, this, &TPropertyDialog::PrevPage);
}

void TPropertyDialog::AddPage(const QString& label, std::unique_ptr<TPropertyPage> page, bool enabled)
{
    page->Sheet = this;
    page->Index = GetPageCount();
    Tab->AddPage(label, std::move(page), enabled);
}

int TPropertyDialog::GetPageCount() const
{
    return Tab->Count();
}

TPropertyPage& TPropertyDialog::GetPage(int index) const
{
    return Tab->PageAt(index);
}

TPropertyPage& TPropertyDialog::CurrentPage() const
{
    return Tab->PageAt(Tab->CurrentIndex());
}

QDialog::DialogCode TPropertyDialog::Execute()
{
    SetupWindow();
    const Placement placement = (Style & PDS_CENTER) != 0 ? Placement::OnScreen : Placement::OverParent;
    return RunModal(*this, placement) == Accepted ? Accepted : Rejected;
}

void TPropertyDialog::SetupWindow()
{
    // The focus chain is a ring in the order of creation, which ends with the pages. This puts the strip before them.
    if (const auto buttons = Buttons->findChildren<QAbstractButton*>(); !buttons.isEmpty())
        setTabOrder(buttons.last(), Tab);

    if (GetPageCount() > 0)
        Tab->SetupWindow();
    else
        Tab->hide();
}

bool TPropertyDialog::SelectPage(int index)
{
    return Tab->SelectPage(index);
}

bool TPropertyDialog::NextPage()
{
    return Tab->NextPage(+1);
}

bool TPropertyDialog::PrevPage()
{
    return Tab->NextPage(-1);
}

void TPropertyDialog::CmOk()
{
    if (Tab->CanClosePages() && Tab->ApplyPages())
        accept();
}

void TPropertyDialog::CmCancel()
{
    reject();
}
