#pragma once

#include "ZelServices.h"
#include "ZelxIDb.h"

class HwIData;
class KvDbDictionary;

/// Lends the dictionary under which the reinforcement family keeps its own.
class ZEL_INTERFACE HwIRootHolder
{
public:
    /// Open for read, or null.
    virtual KvDbDictionary* GetDictionary() = 0;
    virtual void Release(KvDbDictionary* dictionary) = 0;

protected:
    ~HwIRootHolder() = default;
};

class ZEL_INTERFACE HwIRootProvider
{
public:
    /// Null without a drawing.
    virtual HwIRootHolder* GetHolder() = 0;
    virtual void Release(HwIRootHolder* holder) = 0;

protected:
    ~HwIRootProvider() = default;
};

/// The database service of the reinforcement family, which the maker's libraries offer.
class ZEL_INTERFACE HwISvDb
{
public:
    /// In the object maps of `ZELTCONTEXT_REINF`.
    static constexpr long kNumber = 3;

    static HwISvDb* Find() { return FindServiceByNumber<HwISvDb>(ZELTCONTEXT_REINF, kNumber); }

    virtual ZelxIDbAccess* GetDb() = 0;
    /// Null for an object without data.
    virtual HwIData* GetData(KvDbObject* object) = 0;
    virtual HwIRootProvider* GetProvider() = 0;

protected:
    ~HwISvDb() = default;
};
