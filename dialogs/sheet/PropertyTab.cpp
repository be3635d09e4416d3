#include "dialogs/sheet/PropertyTab.h"

#include "dialogs/sheet/PropertyDialog.h"
#include "dialogs/sheet/TabPainter.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QStackedLayout>
#include <QStyle>

namespace {

constexpr int MinTabWidth = 64;
// What a tab has beyond its label.
constexpr int ExtraWidth = 9;
constexpr int ExtraHeight = 11;

// The way in which a key turns the pages; 0 for any other key.
int StepOf(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
        return -1;
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return +1;
    default:
        return 0;
    }
}

} // namespace

TPropertyTab::TPropertyTab(TPropertyDialog& sheet, SheetStyle style)
    : QWidget(&sheet)
    , Sheet(sheet)
    , Style(style)
    , Pages(new QStackedLayout(this))
{
    setObjectName("tabStrip");
    setFocusPolicy(Qt::TabFocus);
}

void TPropertyTab::AddPage(const QString& label, std::unique_ptr<TPropertyPage> page, bool enabled)
{
    if (enabled) {
        connect(new QShortcut(QKeySequence::mnemonic(label), this), &QShortcut::activated, this,
                [this, index = Count()] { SelectPage(index); });
    }
    Row.Entries.push_back({.Label = label, .Page = page.get(), .Enabled = enabled});
    Pages->addWidget(page.release());
    Layout();
}

void TPropertyTab::SetupWindow()
{
    if (!LoadsOnePageOnly()) {
        for (const TPropertyEntry& entry : Row.Entries)
            entry.Page->TransferData(TransferDirection::ToControls);
    }
    const auto first = std::ranges::find_if(Row.Entries, &TPropertyEntry::Enabled);
    Current = first == Row.Entries.end() ? 0 : static_cast<int>(first - Row.Entries.begin());
    ShowCurrentPage();
}

void TPropertyTab::Layout()
{
    const QFontMetrics bold(TabPainter::BoldFont(*this));
    for (TPropertyEntry& entry : Row.Entries)
        entry.Width = std::max(MinTabWidth, bold.size(Qt::TextShowMnemonic, entry.Label).width() + ExtraWidth);
    Row.Width = width();
    Row.TabHeight = bold.height() + ExtraHeight;
    Row.ArrowSize = style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, this);
    setContentsMargins(1, Row.TabHeight + 1, 2, 2);
}

bool TPropertyTab::SelectPage(int index)
{
    if (index < 0 || index >= Count())
        return false;
    if (index == Current) {
        PlaceFocus();
        return true;
    }
    if (!Sheet.CanChangePage(index) || !PageAt(Current).CanLeavePage())
        return false;

    // Left on the old page, the focus would be handed to the new one by the layout, without selecting the field's text.
    setFocus();
    if (LoadsOnePageOnly())
        PageAt(Current).Apply();
    Current = index;
    Row.EnsureVisible(index);
    ShowCurrentPage();
    return true;
}

bool TPropertyTab::NextPage(int step)
{
    for (int distance = 1; distance < Count(); ++distance) {
        const int index = (Current + step * distance + Count()) % Count();
        if (Row.Entries[index].Enabled)
            return SelectPage(index);
    }
    return false;
}

void TPropertyTab::ShowCurrentPage()
{
    TPropertyPage& page = PageAt(Current);
    if (LoadsOnePageOnly())
        page.TransferData(TransferDirection::ToControls);
    Pages->setCurrentIndex(Current);
    setAccessibleName(Row.Entries[Current].Label);
    PlaceFocus();
    update();

    Sheet.PageChanged(Current);
    page.PageActivated();
}

void TPropertyTab::PlaceFocus()
{
    QWidget* control = Style & PDS_FOCUSFIRSTPAGE ? PageAt(Current).FirstTabStop() : nullptr;
    (control ? control : this)->setFocus(Qt::TabFocusReason);
}

bool TPropertyTab::CanClosePages()
{
    for (const TPropertyEntry& entry : Row.Entries) {
        if (!entry.Page->CanClose()) {
            entry.Page->ShowThisPage();
            return false;
        }
    }
    return true;
}

bool TPropertyTab::ApplyPages()
{
    for (int index = 0; index < Count(); ++index) {
        const bool isLoaded = index == Current || !LoadsOnePageOnly();
        if (isLoaded && !PageAt(index).Apply())
            return false;
    }
    return true;
}

void TPropertyTab::paintEvent(QPaintEvent*)
{
    TabPainter(*this, Row).Paint(Current);
}

void TPropertyTab::resizeEvent(QResizeEvent*)
{
    Layout();
}

void TPropertyTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        Layout();
    QWidget::changeEvent(event);
}

void TPropertyTab::mousePressEvent(QMouseEvent* event)
{
    const TPoint point = ToTPoint(event->pos());
    if (event->button() == Qt::LeftButton)
        EvLButtonDown(point);
    else if (const std::optional<int> tab = Row.HitTest(point); tab && event->button() == Qt::RightButton)
        PageAt(*tab).TabRightClick(event->modifiers(), event->pos());
}

void TPropertyTab::EvLButtonDown(TPoint point)
{
    if (Row.LeftArrowActive() && Row.LeftArrow().Contains(point))
        Row.Scroll(-1);
    else if (Row.RightArrowActive() && Row.RightArrow().Contains(point))
        Row.Scroll(+1);
    else if (const std::optional<int> tab = Row.HitTest(point))
        SelectPage(*tab);
    update();
}

void TPropertyTab::keyPressEvent(QKeyEvent* event)
{
    // A key that a control of the page had no use for arrives here too.
    const int step = hasFocus() ? StepOf(event->key()) : 0;
    if (step == 0)
        QWidget::keyPressEvent(event);
    else if (!(event->modifiers() & Qt::ControlModifier))
        NextPage(step);
}
