#pragma once

// Indices into lists, and into rings: lists whose first item follows their last.

#include <cstddef>
#include <iterator>

template <class List>
bool HasIndex(const List& list, std::ptrdiff_t index)
{
    return index >= 0 && index < std::ssize(list);
}

/// The ring must not be empty.
template <class Ring>
std::size_t NextIndex(const Ring& ring, std::size_t index)
{
    return (index + 1) % ring.size();
}

/// The ring must not be empty.
template <class Ring>
std::size_t PreviousIndex(const Ring& ring, std::size_t index)
{
    return (index + ring.size() - 1) % ring.size();
}
