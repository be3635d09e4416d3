#pragma once

#include "dialogs/lists/SelectionSnapshot.h"

#include <QListView>

class TNodeTree;

// Shows a tree as an outline, a row for each node whose ancestors are expanded, oldest first. A row is highlighted
// while its node is Selected. A click or Space changes that, for the node and its children; a double click, Left and
// Right collapse and expand. Every change goes straight into the nodes.
class TreeListBox : public QListView {
public:
    explicit TreeListBox(QWidget* parent = nullptr);

    // The tree must keep its nodes while it is shown.
    void SetTree(TNodeTree& tree);
    // Builds the rows anew. The top row and the caret stay where they are.
    void Refresh();

    // Null where there is no such row.
    TNode* NodeOfRow(int row) const;
    TNode* NodeOfCaret() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Model;

    TNode* NodeClickedBy(const QMouseEvent& event) const;
    void ToggleSelection(TNode& node);
    void SetExpanded(TNode& node, bool expanded);

    Model* Content;
    TNodeTree* Tree = nullptr;
    SelectionSnapshot BeforeLastClick;
};
