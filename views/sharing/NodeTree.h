#pragma once

#include "views/sharing/Node.h"

#include <vector>

// An outline. It owns its nodes and the views that draw them.
class TNodeTree {
public:
    TNodeTree();
    ~TNodeTree();

    TNodeView& AddView(std::unique_ptr<TNodeView> view);
    // The node goes to the front of its parent's children.
    void AddNode(TNode& parent, std::unique_ptr<TNode> node, const TNodeView& view);
    // Deletes the node with everything below it.
    static void RemoveNode(TNode& node);

    TNode Root; // Never drawn.

private:
    std::vector<std::unique_ptr<TNodeView>> Views;
};
