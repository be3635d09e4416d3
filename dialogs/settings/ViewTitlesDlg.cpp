#include "dialogs/settings/ViewTitlesDlg.h"

TViewTitlesDlg::TViewTitlesDlg(TViewPrefs& prefs)
    : Prefs(prefs)
{
    Form.setupUi(this);
    Form.title->SetLimit(TViewPrefs::MaxTitleLength);
    Form.subtitle->SetLimit(TViewPrefs::MaxTitleLength);

    const std::array views = {Form.monthly, Form.weekly, Form.daily, Form.timeline, Form.planner, Form.actionList};
    for (size_t view = 0; view < views.size(); ++view)
        connect(views[view], &QRadioButton::clicked, this, [this, view] { ChooseView(static_cast<TitleSet>(view)); });
}

void TViewTitlesDlg::TransferData(TransferDirection direction)
{
    if (direction == TransferDirection::ToControls) {
        View = TitleSet::Monthly;
        TurnOn(*Form.monthly);
    }
    TransferTitles(direction);
}

void TViewTitlesDlg::ChooseView(TitleSet view)
{
    TransferTitles(TransferDirection::ToBuffer);
    View = view;
    TransferTitles(TransferDirection::ToControls);
}

void TViewTitlesDlg::TransferTitles(TransferDirection direction)
{
    Transfer(direction, *Form.title, Prefs.Title(View, TitleLine::Title));
    Transfer(direction, *Form.subtitle, Prefs.Title(View, TitleLine::Subtitle));
}
