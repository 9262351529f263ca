#pragma once

#include "ZelInterface.h"

/// The service of the module "TestCounter.nmx".
class ZEL_INTERFACE ICounter
{
public:
    static constexpr long kNumber = 77;

    virtual ~ICounter() = default;

    /// Counts from 1, in a static variable of the module.
    virtual int Next() = 0;
};
