#pragma once

#include "views/sharing/Node.h"

#include <vector>

// The Selected flags of a node and of everything below it, to be put back while those nodes still exist.
class SelectionSnapshot {
public:
    SelectionSnapshot() = default;
    explicit SelectionSnapshot(TNode& node) { Record(node); }

    void Restore() const
    {
        for (const auto& [node, selected] : Flags)
            node->Selected = selected;
    }

private:
    void Record(TNode& node)
    {
        Flags.emplace_back(&node, node.Selected);
        for (const auto& child : node.Children)
            Record(*child);
    }

    std::vector<std::pair<TNode*, bool>> Flags;
};
