/*
 * Offers a new calendar, an existing file or the last one, and returns the choice as the dialog's
 * result code. The constructor fills the form from the settings, and only OK writes the two check
 * boxes back, so cancelling leaves them as they were.
 */
#include "app/hints/WelcomeDlg.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/TextConversion.h"
#include "resources/forms/ui_WelcomeDlg.h"
#include "store/settings/SysPrefs.h"

namespace {

constexpr int CharactersPerLine = 60;
constexpr int MaxPathCharacters = 48;

} // namespace

TWelcomeDlg::TWelcomeDlg(QWidget* parent, TSysPrefs& settings, const Path& lastFile)
    : QDialog(parent)
    , Settings(settings)
    , Form(std::make_unique<Ui::WelcomeDlg>())
{
    Form->setupUi(this);
    Form->programPicture->SetPicture(Picture::Dayloom);
    Form->hintPicture->SetPicture(Picture::Hint);
    // The texts beside the two pictures line up.
    Form->hintPicture->setFixedWidth(Form->programPicture->sizeHint().width());
    Form->hintsNote->setMinimumWidth(CharactersPerLine * fontMetrics().averageCharWidth());
    Form->showHints->setChecked(settings.Hints);
    Form->showWelcome->setChecked(settings.WelcomeDialog);
    OfferLastFile(lastFile);

    connect(Form->okButton, &QPushButton::clicked, this, &TWelcomeDlg::CmOk);
    connect(Form->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Form->helpButton, &QPushButton::clicked, this, [this] { ShowHelp(this, HelpTopic::Welcome); });
}

// Deleting the form needs its complete class, which the header only declares.
TWelcomeDlg::~TWelcomeDlg() = default;

void TWelcomeDlg::OfferLastFile(const Path& lastFile)
{
    QRadioButton* preferred = lastFile.empty() ? Form->createNew : Form->reopen;
    preferred->setChecked(true);
    preferred->setFocus();
    Form->reopen->setEnabled(!lastFile.empty());

    const QString path = FromPath(lastFile);
    QString shown =
        fontMetrics().elidedText(path, Qt::ElideMiddle, MaxPathCharacters * fontMetrics().averageCharWidth());
    // Only a shortened path needs the tooltip. Escaping keeps characters in the path from being
    // read as markup.
    if (shown != path)
        Form->reopen->setToolTip("<nobr>" + path.toHtmlEscaped() + "</nobr>");
    // A single ampersand would mark a shortcut key, so R&D has to be set as R&&D. Doing this
    // earlier would upset the comparison above.
    Form->reopen->setText(Form->reopen->text() + shown.replace("&", "&&"));
}

TWelcomeDlg::Choice TWelcomeDlg::Chosen() const
{
    if (Form->openExisting->isChecked())
        return OpenExisting;
    return Form->reopen->isChecked() ? Reopen : CreateNew;
}

void TWelcomeDlg::CmOk()
{
    Settings.SetHints(Form->showHints->isChecked());
    Settings.SetWelcome(Form->showWelcome->isChecked());
    // The choices start at 100, clear of QDialog's own Rejected (0) and Accepted (1).
    done(Chosen());
}
