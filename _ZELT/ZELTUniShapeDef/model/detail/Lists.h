#pragma once

#include "ListIndex.h"

#include <algorithm>
#include <iterator>
#include <vector>

/// What the section classes do alike with their lists of contours, sections, points and dimension lines.
namespace ZeltShape {

template <class Item, class Output>
bool GetAt(const std::vector<Item>& items, int index, Output& output)
{
    if (!HasIndex(items, index))
        return false;
    output = items[index];
    return true;
}

template <class Item>
bool SetAt(std::vector<Item>& items, int index, const Item& item)
{
    if (!HasIndex(items, index))
        return false;
    items[index] = item;
    return true;
}

template <class Item>
bool RemoveAt(std::vector<Item>& items, int index)
{
    if (!HasIndex(items, index))
        return false;
    items.erase(items.begin() + index);
    return true;
}

/// Replaces the content of a host array.
template <class Item, class HostArray>
void CopyTo(const std::vector<Item>& items, HostArray& array)
{
    array.removeAll();
    for (const Item& item : items)
        array.append(item);
}

template <class Matrix, class... Lists>
void TransformAll(const Matrix& matrix, Lists&... lists)
{
    const auto transform = [&](auto& items) {
        for (auto& item : items)
            item.transformBy(matrix);
    };
    (transform(lists), ...);
}

template <class... Lists>
void ScaleAll(double factor, Lists&... lists)
{
    const auto scale = [&](auto& items) {
        for (auto& item : items)
            item.scaleBy(factor);
    };
    (scale(lists), ...);
}

/// The sum of what `measure` answers for each item.
template <class Item, class Value>
Value SumOf(const std::vector<Item>& items, Value (Item::*measure)() const)
{
    Value sum{};
    for (const Item& item : items)
        sum += (item.*measure)();
    return sum;
}

/// Whether the items pair off, in whatever order, by `isEqualTo`. The search is greedy, from the end of
/// both lists.
template <class Item, class Tolerance>
bool PairOff(const std::vector<Item>& own, const std::vector<Item>& others, const Tolerance& tolerance)
{
    if (own.size() != others.size())
        return false;

    std::vector<const Item*> unpaired;
    for (auto other = others.rbegin(); other != others.rend(); ++other)
        unpaired.push_back(&*other);

    for (auto item = own.rbegin(); item != own.rend(); ++item) {
        const auto partner = std::ranges::find_if(
            unpaired, [&](const Item* other) { return item->isEqualTo(*other, tolerance); });
        if (partner == unpaired.end())
            return false;
        unpaired.erase(partner);
    }
    return true;
}

} // namespace ZeltShape
