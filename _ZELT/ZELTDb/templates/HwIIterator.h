#pragma once

#include "ZelInterface.h"

/// A walk over elements: `First`, then `operator*` and `operator++` until `IsEnd`.
template <class Element>
class ZEL_INTERFACE HwIIterator
{
public:
    HwIIterator() = default;
    HwIIterator(const HwIIterator&) = default;
    HwIIterator& operator=(const HwIIterator&) = default;
    virtual ~HwIIterator() = default;

    /// Starts the walk, or starts it anew.
    virtual void First() = 0;
    virtual void operator++() = 0;
    virtual Element operator*() const = 0;
    /// True when there is no current element.
    virtual bool IsEnd() const = 0;
};
