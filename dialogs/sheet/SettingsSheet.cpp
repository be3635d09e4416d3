#include "dialogs/sheet/SettingsSheet.h"

#include "platform/ui/Desktop.h"
#include "resources/forms/ui_SettingsSheetButtons.h"

SettingsSheet::SettingsSheet(QWidget* parent, const QString& caption, HelpTopic topic, SheetStyle style)
    : TPropertyDialog(parent, style)
{
    setWindowTitle(caption);

    Ui::SettingsSheetButtons buttons;
    buttons.setupUi(ButtonRow());
    connect(buttons.okButton, &QPushButton::clicked, this, &TPropertyDialog::CmOk);
    connect(buttons.cancelButton, &QPushButton::clicked, this, &TPropertyDialog::CmCancel);
    connect(buttons.helpButton, &QPushButton::clicked, this, [this, topic] { ShowHelp(this, topic); });
}
