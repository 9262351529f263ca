#pragma once

#include "HwIAttribute.h"
#include "ListIndex.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

/// A vector as a list attribute. A negative count and an index without an element are refused.
///
/// `FiledCount` is the type in which the list files its length. A length that it cannot hold, or that the
/// heap cannot hold, is refused too, and then the list stays as it was.
namespace ListAttribute {

/// The longest list whose length both the filed count and the interfaces' `int` can carry.
template <class FiledCount>
constexpr long long kMaxLength = std::min<long long>(std::numeric_limits<FiledCount>::max(),
                                                     std::numeric_limits<int>::max());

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

namespace detail {

/// Runs `grow`, and answers false when the heap could not hold what it asked for.
template <class Grow>
bool Grew(Grow grow)
{
    try {
        grow();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

/// Makes room for `needed` elements. Where the list must move, it takes room for twice what it held, up to
/// the longest list it may become, so that a list grown one element at a time moves only now and then.
/// When the heap cannot give that much, it takes just what is needed.
template <class FiledCount, class Element>
void MakeRoom(std::vector<Element>& list, std::size_t needed)
{
    if (needed <= list.capacity())
        return;

    const auto longest = static_cast<std::size_t>(kMaxLength<FiledCount>);
    const std::size_t generous = std::max(needed, std::min(2 * list.capacity(), longest));
    try {
        list.reserve(generous);
    } catch (const std::bad_alloc&) {
        list.reserve(needed);
    }
}

} // namespace detail

template <class FiledCount, class Element>
bool Resize(std::vector<Element>& list, int count)
{
    if (count < 0 || count > kMaxLength<FiledCount>)
        return false;
    return detail::Grew([&] { list.resize(count); });
}

/// The room is made first, with some to spare for later insertions: the insertion then only moves
/// elements and copies an empty one, and cannot fail halfway. Every element from `index` on moves, so a
/// list grown at its front costs the square of its length.
template <class FiledCount, class Element>
bool Insert(std::vector<Element>& list, int index, int count)
{
    if (count < 0 || !HasIndex(list, index) || std::ssize(list) + count > kMaxLength<FiledCount>)
        return false;
    return detail::Grew([&] {
        detail::MakeRoom<FiledCount>(list, list.size() + count);
        list.insert(list.begin() + index, count, Element());
    });
}

} // namespace ListAttribute
