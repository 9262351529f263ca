#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

namespace ZelxGe::detail {

/// The numbers from the smallest up, then every NaN: a strict weak order, where `<` alone is none.
inline bool IsBeforeWithNaNLast(double one, double other)
{
    return std::isnan(other) ? !std::isnan(one) : one < other;
}

/// Orders `items` by `valueOf`, exactly, and hands each run of them whose neighbours' values are near each
/// other to `takeRun`, which may reorder the run. Values chained by steps within the tolerance fall into one
/// run, whatever order the items came in. Values that are not numbers come last, each in a run of its own.
template <class Item, class ValueOf, class AreNear, class TakeRun>
void ForEachRunOfNearValues(std::span<Item> items, ValueOf valueOf, AreNear areNear, TakeRun takeRun)
{
    const auto value = [&](const Item& item) { return std::invoke(valueOf, item); };
    std::stable_sort(items.begin(), items.end(), [&](const Item& one, const Item& other) {
        return IsBeforeWithNaNLast(value(one), value(other));
    });
    auto runStart = items.begin();
    for (auto item = items.begin(); item != items.end(); ++item) {
        const auto next = item + 1;
        if (next == items.end() || std::isnan(value(*next)) || !areNear(value(*item), value(*next))) {
            takeRun(std::span<Item>(runStart, next));
            runStart = next;
        }
    }
}

} // namespace ZelxGe::detail
