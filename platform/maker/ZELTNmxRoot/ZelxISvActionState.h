#pragma once

#include "KvRxService.h"
#include "ZELTNmxRoot_export.h"

#include <memory>

/// The service of the formwork family that knows whether deferred actions are running.
class ZELTNMXROOT_EXPORT ZelxISvActionState
{
public:
    static constexpr const wchar_t* kName = L"ZELX_SRV_ACTIONSTATE";

    /// The service's number in the formwork context.
    static constexpr long kNumber = 5;

    virtual ~ZelxISvActionState() = default;

    /// The flag that whoever runs deferred actions sets to 1 meanwhile.
    virtual int* GetRunningFlag() = 0;
};

/// A new service, to be registered under `ZelxISvActionState::kName`. Enters that name into the object maps.
ZELTNMXROOT_EXPORT std::unique_ptr<KvRxService> CreateActionStateService();
