#pragma once

// The lists in which the definitions own their parts. A part stays in place when its list grows.

#include "ListIndex.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

template <class Part>
using OwnedList = std::vector<std::unique_ptr<Part>>;

template <class Part, class... Arguments>
Part& AppendNew(OwnedList<Part>& list, Arguments&&... arguments)
{
    return *list.emplace_back(std::make_unique<Part>(std::forward<Arguments>(arguments)...));
}

/// Null when `index` is out of range.
template <class Part>
Part* PartAt(const OwnedList<Part>& list, long index)
{
    return HasIndex(list, index) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

/// The first part that answers `number` from the getter `numberOf`, or null.
template <auto numberOf, class Part>
Part* FirstWith(const OwnedList<Part>& list, long number)
{
    const auto found = std::find_if(list.begin(), list.end(), [number](const std::unique_ptr<Part>& part) {
        return (*part.*numberOf)() == number;
    });
    return found == list.end() ? nullptr : found->get();
}
