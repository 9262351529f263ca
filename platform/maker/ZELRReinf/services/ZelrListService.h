#pragma once

#include "HwManipulators.h"
#include "ZELRReinf_export.h"
#include "ZelrIterators.h"

/// Opens the data of one object at a time. The `flags` of its operations have no effect.
class ZelrDataAccessor
{
public:
    void SetObjectId(KvDbObjectId id) { m_manipulator.SetObjectId(id); }
    void Open(KvDb::OpenMode mode, int /*flags*/) { m_data = m_manipulator.Open(mode); }

    /// Null while nothing is open.
    HwIData* GetData() const { return m_data; }

    void Close(int /*flags*/)
    {
        m_manipulator.CloseAll();
        m_data = nullptr;
    }

private:
    HwTElementItemManipulator<ZeltObject> m_manipulator;
    HwIData* m_data = nullptr;
};

/// Gives the listing objects of the working drawing: those in the dictionary named after their kind.
class ZELRREINF_EXPORT ZelrListService : public KvRxService
{
public:
    static constexpr long kNumber = 7;
    static ZelrListService* Find()
    {
        return FindServiceByNumber<ZelrListService>(ZELTCONTEXT_REINF, kNumber);
    }

    std::unique_ptr<ZelrITypeIterator<KvDbObjectId>> CreateIterator() const;
    std::unique_ptr<ZelrDataAccessor> CreateAccessor(int flags) const;
};
