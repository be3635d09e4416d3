/*
 * Adds and removes nodes while keeping the links between parent, child and view in step. The tree
 * owns the views that its nodes point to, and each parent owns its children.
 */
#include "views/sharing/NodeTree.h"

#include "views/sharing/NodeView.h"

TNodeTree::TNodeTree() = default;
TNodeTree::~TNodeTree() = default;

TNodeView& TNodeTree::AddView(std::unique_ptr<TNodeView> view)
{
    return *Views.emplace_back(std::move(view));
}

void TNodeTree::AddNode(TNode& parent, std::unique_ptr<TNode> node, const TNodeView& view)
{
    node->Parent = &parent;
    node->View = &view;
    // New nodes go to the front, which keeps the newest first.
    parent.Children.push_front(std::move(node));
    parent.HasChildList = true;
}

void TNodeTree::RemoveNode(TNode& node)
{
    TNode& parent = *node.Parent;
    // This destroys the node and all below it, so the parent is fetched beforehand and `node` must
    // not be used afterwards. A node without a parent can't be passed.
    parent.Children.erase(std::ranges::find(parent.Children, &node, &std::unique_ptr<TNode>::get));
    if (parent.Children.empty())
        parent.Expanded = false;
}
