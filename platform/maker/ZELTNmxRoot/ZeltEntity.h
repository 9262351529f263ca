#pragma once

#include "HwIData.h"
#include "KvDbEntity.h"
#include "ZELTNmxRoot_export.h"

/// The base of the add-on's entities.
class ZELTNMXROOT_EXPORT ZeltEntity : public KvDbEntity, public HwIData
{
public:
    KVRX_DECLARE_MEMBERS(ZeltEntity)

    /// The name of the run-time class, unless a derived class has another.
    const wchar_t* GetName() const override { return isA()->name(); }
};
