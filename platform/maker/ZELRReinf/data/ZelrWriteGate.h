#pragma once

#include "ZelInterface.h"

/// Answers whether the data behind it may change now. An attribute asks the object that holds it before
/// every write, and nested data asks the object that holds it in turn, so that a write through anything
/// an object handed out is refused while the object may not change.
class ZEL_INTERFACE ZelrWriteGate
{
public:
    virtual bool MayChange() const = 0;

protected:
    ~ZelrWriteGate() = default;
};
