/*
 * Paints a small sample day in a given set of colours. SetColors stores the colours and asks for a
 * repaint; paintEvent then wraps the widget's painter in a canvas for Paint, which looks the
 * colours up afresh. Painting runs from back to front: the ground, the header, the day's texts,
 * and last the shadow with the bar over it.
 */
#include "dialogs/settings/ColorSchemeCtrl.h"

#include "platform/ui/PainterCanvas.h"

#include <QPainter>

namespace {

constexpr QSize SampleSize(150, 116);
constexpr int TextMargin = 2;
constexpr int BoxPadding = 4;
constexpr TPoint ShadowOffset = {5, 4};
constexpr TextFormat Centered = {.Horizontal = Align::Center};

} // namespace

TColorSchemeCtrl::TColorSchemeCtrl(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(SampleSize);
}

void TColorSchemeCtrl::SetColors(const SchemeColors& colors)
{
    Scheme.SetCurrentColors(colors);
    update();
}

void TColorSchemeCtrl::Paint(Canvas& canvas) const
{
    const Pen border = {Scheme.GetColor(ColorRole::Border)};
    // Each text as the views write it on that ground.
    const auto inkOn = [&](ColorRole ground) {
        return LegibleOn(Scheme.GetColor(ColorRole::Text), Scheme.GetColor(ground));
    };
    const TRect day = ToTRect(rect());
    // The header and the bar share this height: a label font 13 high gives boxes of 17.
    const int boxHeight = Fonts.FontHeight(FontRole::Label) + BoxPadding;
    canvas.DrawRectangle(day, border, Scheme.GetColor(ColorRole::Background));

    const TRect header = day.WithHeight(boxHeight);
    canvas.DrawRectangle(header, border, Scheme.GetColor(ColorRole::Fill));
    canvas.DrawText("Monday", header.Inset(0, TextMargin), Fonts[FontRole::Label], inkOn(ColorRole::Fill), Centered);

    TRect body = {day.Left + TextMargin, header.Bottom + 1, day.Right, day.Bottom};
    const Color ink = inkOn(ColorRole::Background);
    canvas.DrawText("10", body, Fonts[FontRole::Heading], ink);
    // Moves the top past the heading, so that the event is written beneath the day number.
    body.Top += Fonts.FontHeight(FontRole::Heading) + TextMargin;
    canvas.DrawText("08:00a Sample Event", body, Fonts[FontRole::Entry], ink);

    // With a day of {0, 0, 150, 116} and boxes of 17, the shadow is {5, 99, 150, 116} and the bar
    // {0, 95, 145, 112}, which leaves the shadow showing at the right and below.
    const TRect shadow = {day.Left + ShadowOffset.X, day.Bottom - boxHeight, day.Right, day.Bottom};
    const TRect bar = shadow.Moved(-ShadowOffset.X, -ShadowOffset.Y);
    canvas.FillRect(shadow, Scheme.GetColor(ColorRole::Shadow));
    canvas.DrawRectangle(bar, border, Scheme.GetColor(ColorRole::HiLite));
    canvas.DrawText("Phase", bar.Inset(0, TextMargin), Fonts[FontRole::Label], inkOn(ColorRole::HiLite), Centered);
}

void TColorSchemeCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PainterCanvas canvas(painter, ToTRect(rect()));
    Paint(canvas);
}
