/*
 * Shows one hint in a dialog built from a form, its text held to a fixed width. The details button
 * opens the help topic without closing the dialog, and the box that stops hints is read when the
 * dialog finishes.
 */
#include "app/hints/HintDlg.h"

#include "app/hints/Hint.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/TextConversion.h"
#include "resources/forms/ui_HintDlg.h"
#include "store/settings/SysPrefs.h"

namespace {

constexpr int CharactersPerLine = 64;

QString TextOf(const HintContent& hint)
{
    const QString first = FromCalendarText(hint.FirstParagraph);
    return hint.SecondParagraph.empty() ? first : first + "\n\n" + FromCalendarText(hint.SecondParagraph);
}

} // namespace

THintDlg::THintDlg(QWidget* parent, TSysPrefs& settings, const HintContent& hint)
    : QDialog(parent)
    , Content(hint)
{
    Ui::HintDlg form;
    form.setupUi(this);
    form.picture->SetPicture(Picture::Hint);
    form.hintText->setText(TextOf(hint));
    form.hintText->setFixedWidth(CharactersPerLine * fontMetrics().averageCharWidth());
    form.closeButton->setFocus();

    connect(form.closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(form.detailsButton, &QPushButton::clicked, this, &THintDlg::CmDetails);
    // The form is a local and is gone by then, so the check box, which the dialog owns, is
    // captured by pointer.
    connect(this, &QDialog::finished, this,
            [&settings, stop = form.stopHints] { settings.SetHints(!stop->isChecked()); });
}

void THintDlg::CmDetails()
{
    ShowHelp(this, Content.Details);
}
