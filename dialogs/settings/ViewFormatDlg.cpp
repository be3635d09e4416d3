/*
 * Moves the options for what the views include and how they arrange it between the page and the
 * preferences.
 */
#include "dialogs/settings/ViewFormatDlg.h"

TViewFormatDlg::TViewFormatDlg(TViewPrefs& prefs)
    : Prefs(prefs)
{
    Form.setupUi(this);
}

void TViewFormatDlg::TransferData(TransferDirection direction)
{
    // Has no setting of its own: it is worked out from Horizontal, and what comes back into it is
    // dropped.
    bool isVertical = !Prefs.Horizontal;
    Transfer(direction, *Form.weekends, Prefs.Weekends);
    Transfer(direction, *Form.planningGrid, Prefs.PlanningGrid);
    Transfer(direction, *Form.overlapEvents, Prefs.OverlapEvents);
    Transfer(direction, *Form.vertical, isVertical);
    Transfer(direction, *Form.horizontal, Prefs.Horizontal);
    Transfer(direction, *Form.byPriority, Prefs.SortByPriority);
    Transfer(direction, *Form.byDate, Prefs.SortByDate);
    Transfer(direction, *Form.byStatus, Prefs.SortByStatus);
}
