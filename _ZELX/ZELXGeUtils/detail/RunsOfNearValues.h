#pragma once

#include <algorithm>
#include <functional>
#include <span>

namespace ZelxGe::detail {

/// Orders `items` by `valueOf`, exactly, and hands each run of them whose neighbours' values are near each
/// other to `takeRun`, which may reorder the run. Values chained by steps within the tolerance fall into one
/// run, whatever order the items came in.
template <class Item, class ValueOf, class AreNear, class TakeRun>
void ForEachRunOfNearValues(std::span<Item> items, ValueOf valueOf, AreNear areNear, TakeRun takeRun)
{
    const auto value = [&](const Item& item) { return std::invoke(valueOf, item); };
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item& one, const Item& other) { return value(one) < value(other); });
    auto runStart = items.begin();
    for (auto item = items.begin(); item != items.end(); ++item) {
        const auto next = item + 1;
        if (next == items.end() || !areNear(value(*item), value(*next))) {
            takeRun(std::span<Item>(runStart, next));
            runStart = next;
        }
    }
}

} // namespace ZelxGe::detail
