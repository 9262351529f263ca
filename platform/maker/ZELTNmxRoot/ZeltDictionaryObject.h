#pragma once

#include "HwIData.h"
#include "KvDbDictionary.h"
#include "ZELTNmxRoot_export.h"

/// The base of the add-on's dictionaries.
class ZELTNMXROOT_EXPORT ZeltDictionaryObject : public KvDbDictionary, public HwIData
{
public:
    KVRX_DECLARE_MEMBERS(ZeltDictionaryObject)

    /// The name of the run-time class, unless a derived class has another.
    const wchar_t* GetName() const override { return isA()->name(); }
};
