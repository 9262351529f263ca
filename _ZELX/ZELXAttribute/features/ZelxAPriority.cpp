#include "ZelxAPriority.h"

#include "DwgFiling.h"

const short ZelxAPriority::m_nLastVersion = 2;

bool ZelxAPriority::operator==(const ZelxAPriority& other) const
{
    return m_Value.Get() == other.m_Value.Get() && GetNumerator() == other.GetNumerator();
}

bool ZelxAPriority::operator<(const ZelxAPriority& other) const
{
    if (m_Value.Get() != other.m_Value.Get())
        return m_Value.Get() < other.m_Value.Get();
    return GetNumerator() > other.GetNumerator();
}

Kvad::ErrorStatus ZelxAPriority::dwgInFields(KvDbDwgFiler* filer)
{
    constexpr long kVersionWithBareNumerator = 1;

    Dwg::RecordReader record(filer, m_nLastVersion);
    record.Read(m_Value);
    if (record.Version() != kVersionWithBareNumerator)
        return record.Read(m_Numerator);

    long numerator = GetNumerator();
    record.Read(numerator);
    SetNumerator(numerator);
    return record.Status();
}

Kvad::ErrorStatus ZelxAPriority::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_nLastVersion, m_Value, m_Numerator);
}
