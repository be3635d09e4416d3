/*
 * Carries one installation from reading the script to telling the user how it ended. Run loads the
 * script first, because the dialog and the final box both draw on it, and then lets one installer
 * at a time show its windows. What the dialog reports decides the wording of the final box.
 */
#include "setup/SetupApp.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pictures.h"
#include "setup/SingleInstance.h"
#include "setup/steps/SetupError.h"
#include "setup/steps/SetupScript.h"
#include "setup/windows/MainDialog.h"
#include "setup/windows/SetupWin.h"

#include <QApplication>

namespace {

// The dialog is declared after its parent and so destroyed before it; in the other order the
// parent would delete a dialog that lives on the stack. A dialog that is not accepted counts as
// not installed.
Installed RunMainWindow(const SetupScript& script)
{
    TSetupWin background;
    background.CoverScreen();
    MainDialog dialog(script, &background);
    return RunModal(dialog) == QDialog::Accepted ? dialog.Result() : Installed::No;
}

void ShowStatus(const SetupScript& script, Installed installed)
{
    const std::string name = "'" + script.Name() + "'";
    const std::string text = installed == Installed::Yes ? "Your Brightfold application was successfully installed."
                             : installed == Installed::WithoutMenuEntry
                                 ? name + " was installed, but without a menu entry."
                                 : name + " was not installed.";
    ShowMessage(QApplication::activeWindow(), {"Setup Status", QString::fromStdString(text), BoxIcon::Information});
}

} // namespace

SetupApp::SetupApp(Path distribution)
    : Distribution(std::move(distribution))
{
    QApplication::setApplicationName("Brightfold Setup");
    QApplication::setWindowIcon(LoadIcon(Picture::Setup));
}

int SetupApp::Run() const
{
    const std::optional<SetupScript> script = SetupScript::Load(Distribution);
    if (!script) {
        ShowSetupError("SETUP.INI file is missing - can't run setup.");
        return ScriptMissing;
    }

    // Lives until Run returns, so later installers are still answered while the final box is open.
    // An installer that finds another one running shows nothing and ends with EXIT_SUCCESS.
    SingleInstance instance;
    if (instance.Claim())
        ShowStatus(*script, RunMainWindow(*script));
    return EXIT_SUCCESS;
}
