#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Index checks and moves shared by the drawing's shape, layer and page lists.
namespace shapelistops {

inline bool isIndexIn(int index, std::size_t size)
{
    return index >= 0 && std::size_t(index) < size;
}

// Moves element curIndex of v so that it ends up at newIndex; both must be inside v.
template <typename T> void moveElement(std::vector<T>& v, int curIndex, int newIndex)
{
    const auto from = v.begin() + curIndex;
    const auto to = v.begin() + newIndex;
    if (curIndex < newIndex)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

} // namespace shapelistops
