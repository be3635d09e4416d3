/*
 * Shows a node tree as a flat list and lets the mouse and keys change its nodes. The model gathers
 * a pointer to each visible node, depth first from the root's children, and puts it into the
 * index, from which the delegate and the event handlers get the node back. Selected and Expanded
 * live in the nodes themselves: a change of Selected needs only a repaint, while one of Expanded
 * goes through Refresh to rebuild the rows. SetTree has to come before anything that calls
 * Refresh, since Tree starts out null.
 */
#include "dialogs/lists/TreeListBox.h"

#include "platform/ui/ScrollFrame.h"
#include "views/sharing/NodeTree.h"
#include "views/sharing/NodeView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int Indent = 30;
constexpr int LeftMargin = 3;
constexpr int RowPadding = 4;

const TNode& NodeOf(const QModelIndex& index)
{
    return *static_cast<const TNode*>(index.internalPointer());
}

void InsertRows(std::vector<TNode*>& rows, const TNode::NodeList& nodes, int depth)
{
    // Goes from the back of the list, each node followed by its own expanded subtree. With nodes A
    // and B, where B is expanded over C and D, the rows are B, D, C, A.
    for (size_t left = nodes.size(); left > 0; --left) {
        TNode& node = *nodes[left - 1];
        node.Depth = depth;
        rows.push_back(&node);
        if (node.Expanded)
            InsertRows(rows, node.Children, depth + 1);
    }
}

// Clears the whole subtree, so that expanding the node again shows its children but nothing
// beneath them.
void Collapse(TNode& node)
{
    node.Expanded = false;
    for (const auto& child : node.Children)
        Collapse(*child);
}

// Leaves measuring and drawing to the view of each node.
class NodeDelegate : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TNode& node = NodeOf(index);
        return node.View->Measure(node, &option.fontMetrics) + QSize(0, RowPadding);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TNode& node = NodeOf(index);
        // The highlight comes from the node and not from the option's state, because the list's
        // own selection is turned off.
        OutlineRow row = {.Area = option.rect.adjusted(LeftMargin, 0, 0, 0),
                          .Palette = option.palette,
                          .Indent = Indent,
                          .IsSelected = node.Selected,
                          .HasFocus = option.state.testFlag(QStyle::State_HasFocus)};
        // Whatever Draw changes in the painter is undone before the next row is painted with it.
        painter->save();
        painter->setFont(option.font);
        node.View->Draw(*painter, row, node);
        painter->restore();
    }
};

} // namespace

class TreeListBox::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void Rebuild(const TNode& root)
    {
        beginResetModel();
        Rows.clear();
        InsertRows(Rows, root.Children, 0);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(Rows.size());
    }

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override
    {
        // hasIndex turns away a row out of range, -1 included, before Rows is read. The invalid
        // index that results has a null pointer, which is how NodeOfRow comes to return null.
        return hasIndex(row, column, parent) ? createIndex(row, column, Rows[row]) : QModelIndex();
    }

    // For screen readers, and for finding a row by typing.
    QVariant data(const QModelIndex& index, int role) const override
    {
        // A node that is not a TStringNode gives neither text nor check state.
        const auto* node = index.isValid() ? dynamic_cast<const TStringNode*>(&NodeOf(index)) : nullptr;
        if (node && role == Qt::DisplayRole)
            return node->Text;
        if (node && role == Qt::CheckStateRole)
            return node->Selected ? Qt::Checked : Qt::Unchecked;
        return {};
    }

private:
    // Borrowed from the tree. Once a node is destroyed its pointer dangles until the next Rebuild.
    std::vector<TNode*> Rows;
};

TreeListBox::TreeListBox(QWidget* parent)
    : QListView(parent)
    , Content(new Model(this))
{
    KeepFrameWhole(*this);
    setSelectionMode(NoSelection);
    setItemDelegate(new NodeDelegate(this));
    QListView::setModel(Content);
}

void TreeListBox::SetTree(TNodeTree& tree)
{
    Tree = &tree;
    Refresh();
}

void TreeListBox::Refresh()
{
    // Both are read first because the reset drops the current index. Expanding or collapsing a
    // node changes only the rows below it, so a caret on that node keeps its row number.
    const int top = verticalScrollBar()->value();
    const int caret = std::max(currentIndex().row(), 0);
    Content->Rebuild(Tree->Root);
    // Laying out at once gives the scroll bar its new range before the old value is set. That
    // value goes in last, since setting the current index may scroll.
    doItemsLayout();
    setCurrentIndex(Content->index(caret));
    verticalScrollBar()->setValue(top);
}

TNode* TreeListBox::NodeOfRow(int row) const
{
    return static_cast<TNode*>(Content->index(row).internalPointer());
}

TNode* TreeListBox::NodeOfCaret() const
{
    return NodeOfRow(currentIndex().row());
}

void TreeListBox::mousePressEvent(QMouseEvent* event)
{
    TNode* node = NodeClickedBy(*event);
    QListView::mousePressEvent(event);
    // Taken before the toggle, so that a double click can undo it. A press that hits no row, or
    // with another button, replaces the older snapshot with an empty one.
    BeforeLastClick = node ? SelectionSnapshot(*node) : SelectionSnapshot();
    if (node)
        ToggleSelection(*node);
}

void TreeListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first half of a double click came as an ordinary click.
    std::exchange(BeforeLastClick, {}).Restore();
    viewport()->update();
    if (TNode* node = NodeClickedBy(*event))
        SetExpanded(*node, !node->Expanded);
}

void TreeListBox::keyPressEvent(QKeyEvent* event)
{
    TNode* node = NodeOfCaret();
    const int key = event->key();
    if (node && key == Qt::Key_Space)
        ToggleSelection(*node);
    else if (node && (key == Qt::Key_Left || key == Qt::Key_Right))
        SetExpanded(*node, key == Qt::Key_Right);
    else
        QListView::keyPressEvent(event);
}

TNode* TreeListBox::NodeClickedBy(const QMouseEvent& event) const
{
    return event.button() == Qt::LeftButton ? NodeOfRow(indexAt(event.position().toPoint()).row()) : nullptr;
}

void TreeListBox::ToggleSelection(TNode& node)
{
    node.Selected = !node.Selected;
    // The children take the node's new value instead of each flipping its own, and deeper
    // descendants keep theirs.
    for (const auto& child : node.Children)
        child->Selected = node.Selected;
    viewport()->update();
}

void TreeListBox::SetExpanded(TNode& node, bool expanded)
{
    if (expanded)
        node.Expanded = node.HasChildList;
    else
        Collapse(node);
    Refresh();
}
