/*
 * Fills the About dialog from its form and runs it modally.
 */
#include "app/hints/AboutBox.h"

#include "platform/ui/Modal.h"
#include "resources/forms/ui_AboutBox.h"

namespace {

class TAboutBox : public QDialog {
public:
    explicit TAboutBox(QWidget* parent)
        : QDialog(parent)
    {
        // The form may be local, because it only points to the widgets; the dialog is their parent
        // and keeps them.
        Ui::AboutBox form;
        form.setupUi(this);
        form.loomPicture->SetPicture(Picture::AboutLoom);
        form.calendarPicture->SetPicture(Picture::AboutCalendar);
        for (TBitmapControl* picture : {form.loomPicture, form.calendarPicture})
            picture->SetBorder(TBitmapControl::Border::Sunken);
        connect(form.okButton, &QPushButton::clicked, this, &QDialog::accept);
    }
};

} // namespace

void ShowAboutBox(QWidget* parent)
{
    // The box lives on the stack until RunModal returns.
    TAboutBox box(parent);
    RunModal(box);
}
