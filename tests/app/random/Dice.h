#pragma once

#include <QRect>

#include <random>

// Random choices that follow from the seed alone, whichever standard library is used.
class Dice {
public:
    explicit Dice(unsigned seed)
        : Engine(seed)
    {
    }

    // Both ends are included.
    int Between(int least, int most) { return least + static_cast<int>(Engine() % (std::max(most - least, 0) + 1U)); }
    bool OneIn(int chances) { return Between(1, chances) == 1; }
    QPoint PointIn(const QRect& area)
    {
        return {Between(area.left(), area.right()), Between(area.top(), area.bottom())};
    }

    auto OneOf(const auto& choices)
    {
        return *std::next(std::begin(choices), Between(0, static_cast<int>(std::size(choices)) - 1));
    }

private:
    std::mt19937 Engine;
};
