#pragma once

#include <QString>

#include <deque>
#include <memory>

class TNodeView;

// One node of an outline. It owns everything below it.
class TNode {
public:
    // Newest first.
    using NodeList = std::deque<std::unique_ptr<TNode>>;

    virtual ~TNode() = default;

    TNode* Parent = nullptr;
    NodeList Children;
    bool HasChildList = false; // From the first child on, even when all have gone again.
    const TNodeView* View = nullptr;
    int Depth = 0; // 0 for the root's children. Set by the list box that shows the node.
    bool Expanded = false;
    bool Selected = false; // The owner of the tree gives this its meaning.
};

class TStringNode : public TNode {
public:
    explicit TStringNode(QString text)
        : Text(std::move(text))
    {
    }

    QString Text;
};
