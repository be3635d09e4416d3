#include "app/hints/HintHelper.h"

#include "app/hints/HintDlg.h"
#include "store/settings/SysPrefs.h"

THintHelper::THintHelper(TSysPrefs& settings)
    : Settings(settings)
{
}

void THintHelper::ShowHint(Hint hint, QWidget* parent)
{
    const HintContent* content = FindHint(hint);
    if (content && Settings.Hints && Shown.insert(hint).second)
        THintDlg(parent, Settings, *content).exec();
}
