/*
 * Shows texts in alphabetical order and reports the picked one by its id. SetRows sorts before the
 * model takes the rows, so a row number in the view is also the place in Rows_, which SelectedId
 * and Select rely on. Changes of the selection pass through selectionChanged, which turns them
 * into RowSelected.
 */
#include "dialogs/lists/SortedListBox.h"

#include "platform/ui/ScrollFrame.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

using Row = SortedListBox::Row;

QString SortKey(const QString& text)
{
    // Decomposing splits an accented letter into its base and its marks, and the marks are then
    // dropped, so "Éa" and "ea" both get the key "ea".
    QString key = text.normalized(QString::NormalizationForm_D).toCaseFolded();
    key.removeIf([](QChar character) { return character.isMark(); });
    return key;
}

std::vector<Row> Sorted(std::vector<Row> rows)
{
    using KeyedRow = std::pair<QString, Row*>;
    // Each key is worked out once here rather than in every comparison. The pointers lead into
    // `rows`, which must not grow before its texts are moved out below.
    std::vector<KeyedRow> order;
    order.reserve(rows.size());
    for (Row& row : rows)
        order.emplace_back(SortKey(row.Text), &row);
    std::ranges::stable_sort(order, [](const KeyedRow& a, const KeyedRow& b) { return a.first < b.first; });

    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (const KeyedRow& entry : order)
        sorted.push_back(std::move(*entry.second));
    return sorted;
}

} // namespace

class SortedListBox::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<Row>& Rows() const { return Rows_; }

    void Replace(std::vector<Row> rows)
    {
        beginResetModel();
        Rows_ = std::move(rows);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // The list is flat, so a row has no rows beneath it.
        return parent.isValid() ? 0 : static_cast<int>(Rows_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        return index.isValid() && role == Qt::DisplayRole ? Rows_[index.row()].Text : QVariant();
    }

private:
    std::vector<Row> Rows_;
};

SortedListBox::SortedListBox(QWidget* parent)
    : QListView(parent)
    , Content(new Model(this))
{
    KeepFrameWhole(*this);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QListView::setModel(Content);
}

void SortedListBox::SetRows(std::vector<Row> rows)
{
    Content->Replace(Sorted(std::move(rows)));
}

std::optional<int> SortedListBox::SelectedId() const
{
    const QModelIndexList selected = selectedIndexes();
    if (selected.isEmpty())
        return std::nullopt;
    return Content->Rows()[selected.first().row()].Id;
}

void SortedListBox::Select(int id)
{
    const std::vector<Row>& rows = Content->Rows();
    const auto row = std::ranges::find(rows, id, &Row::Id);
    // An id that is not listed leaves the selection alone. If an id occurs twice, the first in
    // sorted order is taken.
    if (row != rows.end())
        setCurrentIndex(Content->index(static_cast<int>(row - rows.begin())));
}

void SortedListBox::keyPressEvent(QKeyEvent* event)
{
    // The focus makes the first row current without selecting it, so Down would pass it by.
    if (event->key() == Qt::Key_Down && !SelectedId()) {
        // Without a current row the number is -1, which becomes 0. In an empty list the index is
        // invalid and nothing gets selected.
        setCurrentIndex(Content->index(std::max(currentIndex().row(), 0)));
        return;
    }
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    // The buttons beside the list act on the selection, so it goes wherever the keys take the focus frame, whatever
    // the version of Qt or the style would do by itself.
    const QModelIndex current = currentIndex();
    if (current != before && current.isValid() && !selectionModel()->isSelected(current))
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

void SortedListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    // Clearing the selection comes here too, and then sends no signal.
    if (const std::optional<int> id = SelectedId())
        Q_EMIT RowSelected(*id);
}
