#pragma once

#include "HwIData.h"
#include "KvDbObject.h"
#include "ZELTNmxRoot_export.h"

/// The base of the add-on's database objects that are not drawn.
class ZELTNMXROOT_EXPORT ZeltObject : public KvDbObject, public HwIData
{
public:
    KVRX_DECLARE_MEMBERS(ZeltObject)

    /// The name of the run-time class, unless a derived class has another.
    const wchar_t* GetName() const override { return isA()->name(); }
};
