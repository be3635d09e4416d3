/*
 * Lets the user take over a whole colour scheme or change single colours, with the sample control
 * as the working copy. Role says which colour is being edited: ChooseRole loads it into the colour
 * control, TakePickedColor writes the chosen index back into the sample, and ChooseScheme replaces
 * the sample and loads the role's colour again. The preferences change only when TransferData runs
 * towards the buffer.
 */
#include "dialogs/settings/ViewColorsDlg.h"

#include "platform/ui/ScrollFrame.h"

TViewColorsDlg::TViewColorsDlg(TViewPrefs& prefs)
    : Prefs(prefs)
    , ColorSet(prefs.ColorSet())
{
    Form.setupUi(this);
    for (int scheme = 0; scheme < TColorSet::SchemeCount; ++scheme)
        Form.schemeList->addItem(TColorSet::GetSchemeName(scheme));

    // The order has to match ColorRole, because the position in the array is cast to the role.
    const std::array roles = {Form.backgroundRole, Form.fillRole,   Form.borderRole, Form.hiLiteRole,
                              Form.textRole,       Form.shadowRole, Form.linesRole};
    for (size_t role = 0; role < roles.size(); ++role)
        connect(roles[role], &QRadioButton::clicked, this, [this, role] { ChooseRole(static_cast<ColorRole>(role)); });
    connect(Form.color, &TColorControl::Changed, this, &TViewColorsDlg::TakePickedColor);
    KeepFrameWhole(*Form.schemeList);
    connect(Form.schemeList, &QListWidget::currentRowChanged, this, &TViewColorsDlg::ChooseScheme);
    // A click on the scheme that is selected already undoes the changes made to it.
    connect(Form.schemeList, &QListWidget::clicked, this,
            [this](const QModelIndex& item) { ChooseScheme(item.row()); });
}

void TViewColorsDlg::TransferData(TransferDirection direction)
{
    if (direction == TransferDirection::ToBuffer) {
        Prefs.Colors = Form.sample->GetColors();
        return;
    }
    // The list first, since selecting in it loads the sample too.
    Form.schemeList->setCurrentRow(0);
    Form.sample->SetColors(Prefs.Colors);
    TurnOn(*Form.backgroundRole);
    // Brings Role and the colour control into line with the button just turned on.
    ChooseRole(ColorRole::Background);
}

void TViewColorsDlg::ChooseRole(ColorRole role)
{
    Role = role;
    Form.color->SetIndex(Form.sample->GetColors()[static_cast<size_t>(Role)]);
}

void TViewColorsDlg::ChooseScheme(int scheme)
{
    // A number without a scheme gives null, and the sample then keeps its colours.
    if (const SchemeColors* colors = ColorSet.GetSchemeColors(scheme)) {
        Form.sample->SetColors(*colors);
        ChooseRole(Role);
    }
}

void TViewColorsDlg::TakePickedColor()
{
    SchemeColors colors = Form.sample->GetColors();
    colors[static_cast<size_t>(Role)] = static_cast<int16_t>(Form.color->GetIndex());
    Form.sample->SetColors(colors);
}
