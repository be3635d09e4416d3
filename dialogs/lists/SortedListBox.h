#pragma once

#include <QListView>

#include <optional>
#include <vector>

// A list of plain texts in alphabetical order, each standing for a number of its owner's choosing. Tens of thousands of
// rows show at once.
class SortedListBox : public QListView {
    Q_OBJECT

public:
    struct Row {
        QString Text;
        int Id = 0;
    };

    explicit SortedListBox(QWidget* parent = nullptr);

    // Leaves no row selected. Case and accents do not count, and rows that read alike keep their order.
    void SetRows(std::vector<Row> rows);

    std::optional<int> SelectedId() const;
    void Select(int id);

Q_SIGNALS:
    void RowSelected(int id);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    class Model;

    Model* Content;
};
