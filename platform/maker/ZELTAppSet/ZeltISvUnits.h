#pragma once

#include "KvRxService.h"
#include "ZELTAppSet_export.h"
#include "ZELTString.h"

#include <memory>

/// The service that reads unit texts: a decimal number with an optional length unit.
/// The `mode` of its operations is reserved and 0.
class ZELTAPPSET_EXPORT ZeltISvUnits
{
public:
    static constexpr const wchar_t* kName = L"ZELT_UNITS";

    virtual ~ZeltISvUnits() = default;

    /// The length in base units; false, with `value` untouched, for a text that is none.
    virtual bool ParseValue(const ZELTString& text, double& value, int mode) const = 0;

    /// The length in base units; 0 for a text that is none.
    virtual double TextToLength(const ZELTString& text, int mode) const = 0;
};

/// A new units service, to be registered under `ZeltISvUnits::kName`.
ZELTAPPSET_EXPORT std::unique_ptr<KvRxService> CreateUnitsService();
