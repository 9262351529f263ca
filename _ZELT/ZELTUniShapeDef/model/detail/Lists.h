#pragma once

#include "ListIndex.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

/// What the section classes do alike with their lists of contours, sections, points and dimension lines.
namespace ZeltShape {

template <class List, class Output>
bool GetAt(const List& items, int index, Output& output)
{
    if (!HasIndex(items, index))
        return false;
    output = items[index];
    return true;
}

template <class List, class Item>
bool SetAt(List& items, int index, const Item& item)
{
    if (!HasIndex(items, index))
        return false;
    items[index] = item;
    return true;
}

template <class List>
bool RemoveAt(List& items, int index)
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
template <class List, class Item, class Value>
Value SumOf(const List& items, Value (Item::*measure)() const)
{
    Value sum{};
    for (const Item& item : items)
        sum += (item.*measure)();
    return sum;
}

/// Whether the items pair off, in whatever order, by `isEqualTo`. The search is greedy, from the end of
/// both lists: each item of `own`, from the last, takes the last item of `others` left that it equals.
/// `addCandidates(item, indexes)` appends the indexes of the others that `item` may equal, at least all
/// that it does equal, in any order and even twice. It is not called while the lists pair off in order.
template <class List, class Tolerance, class AddCandidates>
bool PairOff(const List& own, const List& others, const Tolerance& tolerance, AddCandidates addCandidates)
{
    if (own.size() != others.size())
        return false;

    std::vector<bool> isPaired(others.size(), false);
    int lastLeft = static_cast<int>(others.size()) - 1;
    std::vector<int> candidates;
    for (auto item = own.rbegin(); item != own.rend(); ++item) {
        while (isPaired[lastLeft])
            --lastLeft;
        if (item->isEqualTo(others[lastLeft], tolerance)) {
            isPaired[lastLeft] = true;
            continue;
        }

        candidates.clear();
        addCandidates(*item, candidates);
        std::ranges::sort(candidates, std::ranges::greater());
        const auto partner = std::ranges::find_if(candidates, [&](int index) {
            return !isPaired[index] && index < lastLeft && item->isEqualTo(others[index], tolerance);
        });
        if (partner == candidates.end())
            return false;
        isPaired[*partner] = true;
    }
    return true;
}

/// The same, trying every item of `others`.
template <class List, class Tolerance>
bool PairOff(const List& own, const List& others, const Tolerance& tolerance)
{
    return PairOff(own, others, tolerance, [&](const auto&, std::vector<int>& candidates) {
        for (int index = 0; index < static_cast<int>(others.size()); ++index)
            candidates.push_back(index);
    });
}

} // namespace ZeltShape
