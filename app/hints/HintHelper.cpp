/*
 * Decides whether a hint appears and, if so, runs its dialog to the end.
 */
#include "app/hints/HintHelper.h"

#include "app/hints/HintDlg.h"
#include "platform/ui/Modal.h"
#include "store/settings/SysPrefs.h"

THintHelper::THintHelper(TSysPrefs& settings)
    : Settings(settings)
{
}

void THintHelper::ShowHint(Hint hint, QWidget* parent)
{
    const HintContent* content = FindHint(hint);
    // The insertion comes last, so a hint asked for while hints are off is not used up.
    if (!content || !Settings.Hints || !Shown.insert(hint).second)
        return;
    THintDlg dialog(parent, Settings, *content);
    RunModal(dialog);
}
