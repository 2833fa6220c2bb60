#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class ListUtils {
public:
    ListUtils() = delete;

    // Exchanges two elements in place and returns the same list. Positions
    // outside the list leave it unchanged.
    template <typename T>
    static std::vector<T> &Swap(std::vector<T> &list, int indexA, int indexB)
    {
        if (isInside(list, indexA) && isInside(list, indexB))
            std::swap(list[static_cast<std::size_t>(indexA)], list[static_cast<std::size_t>(indexB)]);
        return list;
    }

private:
    template <typename T>
    static bool isInside(const std::vector<T> &list, int index)
    {
        return index >= 0 && static_cast<std::size_t>(index) < list.size();
    }
};
