#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Between a row of check boxes or radio buttons and the run of bits, upward from `firstBit`, that stores them.

template<size_t Count>
uint32_t PackFlags(const std::array<bool, Count>& flags, uint32_t firstBit)
{
    uint32_t bits = 0;
    for (size_t index = 0; index < Count; ++index)
        bits |= flags[index] ? firstBit << index : 0;
    return bits;
}

template<size_t Count>
void UnpackFlags(uint32_t bits, uint32_t firstBit, std::array<bool, Count>& flags)
{
    for (size_t index = 0; index < Count; ++index)
        flags[index] = (bits & firstBit << index) != 0;
}
