/*
 * Picks an assignee's colour from a fixed table by id.
 */
#include "views/grid/AssigneeColors.h"

#include <iterator>

namespace {

constexpr Color UnassignedGrey = {214, 214, 214};

// Neighbours lie far apart on the colour wheel.
constexpr Color Colors[] = {
    {130, 190, 255}, {255, 180, 100}, {140, 220, 130}, {255, 160, 200}, {250, 230, 100}, {190, 160, 255},
    {100, 220, 210}, {255, 145, 130}, {200, 230, 255}, {200, 200, 100}, {235, 150, 245}, {195, 250, 190},
    {215, 175, 140}, {150, 165, 230}, {255, 245, 185}, {110, 190, 160}, {255, 210, 215}, {185, 240, 90},
    {225, 205, 255}, {240, 195, 60},  {120, 225, 255}, {215, 150, 170}, {170, 255, 230}, {255, 215, 170},
};

} // namespace

Color GetPaletteColor(int assigneeId)
{
    // Id 1 takes the first of the 24 colours, and id 25 takes it again. Ids must not be negative,
    // since the remainder would be negative too.
    return assigneeId == NoAssigneeId ? UnassignedGrey : Colors[(assigneeId - 1) % std::ssize(Colors)];
}
