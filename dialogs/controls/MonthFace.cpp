#include "dialogs/controls/MonthFace.h"

#include <QPainter>
#include <QToolButton>

namespace {

// The face has a fixed size, and so has its text.
constexpr int TextPixels = 12;
constexpr int HeadingPixels = 11;

constexpr QSize ButtonSize(25, 17);
constexpr int ButtonMargin = 5;
constexpr int HeadingsTop = 24;
constexpr int SeparatorTop = 40;
constexpr int SeparatorMargin = 3;

constexpr QRect FirstDayBox(10, 43, 20, 18);
constexpr int RowHeight = 20;
constexpr int NumberMargin = 3;

constexpr float SeparatorOpacity = 0.3F;
constexpr float HighlightOpacity = 0.3F;
constexpr qreal HighlightRadius = 2;

constexpr QColor TodayOnLight(0, 0, 255);
constexpr QColor TodayOnDark(120, 180, 255);

int ColumnOffset(int column)
{
    return column * PickerPopup::Width / (DaysPerWeek + 1);
}

QString Title(const TJulianDate& date)
{
    const std::string month = date.GetMonth() == June ? ShortMonthName(June) : MonthName(date.GetMonth());
    return QString("%1 - %2").arg(QString::fromStdString(month)).arg(date.GetYear());
}

QColor TodayColor(const QPalette& palette)
{
    const bool isDark = palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
    return isDark ? TodayOnDark : TodayOnLight;
}

} // namespace

MonthFace::MonthFace(QWidget* parent, DayNumber day, DayNumber first, DayNumber last)
    : PickerPopup(parent)
    , First(first)
    , Last(last)
    , Highlighted(std::clamp(day, first, last))
{
    setAccessibleName("Calendar");
    QFont small = font();
    small.setPixelSize(TextPixels);
    setFont(small);
    AddMonthButton("<<", "Previous month", ButtonMargin, -1);
    AddMonthButton(">>", "Next month", Width - ButtonMargin - ButtonSize.width(), 1);
}

void MonthFace::PaintFace(QPainter& painter)
{
    PaintHeading(painter);
    PaintHighlight(painter);
    PaintMonth(painter);
}

void MonthFace::PickAt(QPoint point)
{
    HighlightDay(DayAtPoint(point));
}

void MonthFace::MoveByKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return HighlightDay(HighlightedDay() - 1);
    case Qt::Key_Right:
        return HighlightDay(HighlightedDay() + 1);
    case Qt::Key_Up:
        return HighlightDay(HighlightedDay() - DaysPerWeek);
    case Qt::Key_Down:
        return HighlightDay(HighlightedDay() + DaysPerWeek);
    case Qt::Key_PageUp:
        return StepMonth(-1);
    case Qt::Key_PageDown:
        return StepMonth(1);
    default:
        return;
    }
}

void MonthFace::AddMonthButton(const QString& text, const QString& name, int left, int months)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setAccessibleName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry({QPoint(left, ButtonMargin), ButtonSize});
    connect(button, &QToolButton::clicked, this, [this, months] { StepMonth(months); });
}

void MonthFace::HighlightDay(DayNumber day)
{
    if (day < First || day > Last)
        return;
    Highlighted.Set(day);
    update();
    Q_EMIT DayHighlighted(day);
}

void MonthFace::StepMonth(int months)
{
    const DayNumber nearest = months < 0 ? Highlighted.FirstOfMonth() - 1 : Highlighted.LastOfMonth() + 1;
    if (nearest < First || nearest > Last)
        return;
    const TJulianDate month(nearest);
    const int day = std::min(Highlighted.GetDay(), month.MonthLength());
    HighlightDay(std::clamp(nearest - month.GetDay() + day, First, Last));
}

QRect MonthFace::DayBox(DayNumber day) const
{
    const DayNumber first = Highlighted.FirstOfMonth();
    const int cell = WeekdayOf(first) + day - first;
    return FirstDayBox.translated(ColumnOffset(cell % DaysPerWeek), cell / DaysPerWeek * RowHeight);
}

DayNumber MonthFace::DayAtPoint(QPoint point) const
{
    for (DayNumber day = Highlighted.FirstOfMonth(); day <= Highlighted.LastOfMonth(); ++day) {
        if (DayBox(day).contains(point))
            return day;
    }
    return HighlightedDay();
}

void MonthFace::PaintHeading(QPainter& painter) const
{
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(HeadingPixels);
    painter.setFont(bold);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(0, ButtonMargin, Width, ButtonSize.height()), Qt::AlignCenter, Title(Highlighted));

    for (int column = 0; column < DaysPerWeek; ++column) {
        const QRect area(FirstDayBox.x() + ColumnOffset(column), HeadingsTop, FirstDayBox.width() - 1,
                         SeparatorTop - HeadingsTop);
        const QString name = QString::fromStdString(WeekdayName(static_cast<Weekday>(column))).left(2);
        painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, name);
    }

    QColor line = palette().color(QPalette::Text);
    line.setAlphaF(SeparatorOpacity);
    painter.fillRect(SeparatorMargin, SeparatorTop, Width - 2 * SeparatorMargin, 1, line);
}

void MonthFace::PaintHighlight(QPainter& painter) const
{
    QColor color = palette().color(QPalette::Active, QPalette::Highlight);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color);
    color.setAlphaF(HighlightOpacity);
    painter.setBrush(color);
    const QRectF outline = QRectF(DayBox(HighlightedDay())).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(outline, HighlightRadius, HighlightRadius);
}

void MonthFace::PaintMonth(QPainter& painter) const
{
    painter.setFont(font());
    const DayNumber today = Today();
    const DayNumber first = Highlighted.FirstOfMonth();
    for (DayNumber day = first; day <= Highlighted.LastOfMonth(); ++day) {
        painter.setPen(day == today ? TodayColor(palette()) : palette().color(QPalette::Text));
        painter.drawText(DayBox(day).adjusted(0, 0, -NumberMargin, 0),
                         Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, QString::number(day - first + 1));
    }
}
