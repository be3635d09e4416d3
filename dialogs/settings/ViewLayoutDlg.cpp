/*
 * Edits the look of phases, word wrap and the font, beside a picture of the three looks. The
 * picture is painted from the preferences, once in the constructor and again whenever the controls
 * are filled, so a face merely picked in the list does not show in it yet.
 */
#include "dialogs/settings/ViewLayoutDlg.h"

#include "platform/ui/PainterCanvas.h"
#include "views/calendar/PhaseRect.h"
#include "views/settings/FontSet.h"

#include <QPainter>

namespace {

// In the order of the radio buttons beside them.
constexpr std::array Looks = {PhaseLook::Raised, PhaseLook::Shadowed, PhaseLook::Flat};
constexpr int PictureWidth = 170;
constexpr int RowHeight = 40;
constexpr int BarMargin = 10;

// Drawn as the views draw them, in the calendar's own colours and face.
QPixmap PictureOfPhaseLooks(const TViewPrefs& prefs, qreal devicePixelRatio)
{
    // Three looks of 40 each make an area of 170 by 120.
    const TRect area = {0, 0, PictureWidth, RowHeight * static_cast<int>(Looks.size())};
    // Sized in device pixels, while the ratio set next lets the painting go on in logical units.
    // At a ratio of 2 the pixmap is 340 by 240.
    QPixmap picture(ToQRect(area).size() * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(ToQColor(prefs.GetColor(ColorRole::Background)));

    QPainter painter(&picture);
    PainterCanvas canvas(painter, area);
    const TFontSet fonts(prefs.GetFaceName(), ScreenPixelsPerInch);
    TRect row = area.WithHeight(RowHeight);
    for (const PhaseLook look : Looks) {
        const int height = PhaseBarHeight(look, fonts);
        // Centres the bar in its row: a bar 20 high gets (40 - 20) / 2 = 10 above it.
        const TRect bar = row.Inset(BarMargin, (RowHeight - height) / 2).WithHeight(height);
        DrawPhaseBar(canvas, bar, look, "Phase", prefs.GetColor(ColorRole::Fill), prefs, fonts);
        row.Offset(0, RowHeight);
    }
    return picture;
}

} // namespace

TViewLayoutDlg::TViewLayoutDlg(TViewPrefs& prefs)
    : Prefs(prefs)
{
    Form.setupUi(this);
    Form.phasePicture->SetBorder(TBitmapControl::Border::Sunken);
    // The sheet takes its size before this page is first shown.
    Form.phasePicture->SetPixmap(PictureOfPhaseLooks(Prefs, devicePixelRatio()));
}

void TViewLayoutDlg::TransferData(TransferDirection direction)
{
    // The opposite of WordWrap, kept just for the second button of the pair. The value read back
    // into it is not used.
    bool isUnwrapped = !Prefs.WordWrap;
    Transfer(direction, *Form.raised, Prefs.PhaseStyle1);
    Transfer(direction, *Form.shadowed, Prefs.PhaseStyle2);
    Transfer(direction, *Form.flat, Prefs.PhaseStyle3);
    Transfer(direction, *Form.wordWrap, Prefs.WordWrap);
    Transfer(direction, *Form.noWrap, isUnwrapped);
    Form.fontList->Transfer(direction, Prefs.FaceName);
    if (direction == TransferDirection::ToControls)
        Form.phasePicture->SetPixmap(PictureOfPhaseLooks(Prefs, devicePixelRatio()));
}
