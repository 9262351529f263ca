#pragma once

#include "HwIAttribute.h"
#include "ListIndex.h"

#include <vector>

/// A vector as a list attribute. A negative count and an index without an element are refused.
namespace ListAttribute {

template <class Element>
HwIAttribute* At(std::vector<Element>& list, int index)
{
    return HasIndex(list, index) ? &list[index] : nullptr;
}

template <class Element>
bool Count(const std::vector<Element>& list, int& count)
{
    count = static_cast<int>(list.size());
    return true;
}

template <class Element>
bool Resize(std::vector<Element>& list, int count)
{
    if (count < 0)
        return false;
    list.resize(count);
    return true;
}

template <class Element>
bool Insert(std::vector<Element>& list, int index, int count)
{
    if (count < 0 || !HasIndex(list, index))
        return false;
    list.insert(list.begin() + index, count, Element());
    return true;
}

} // namespace ListAttribute
