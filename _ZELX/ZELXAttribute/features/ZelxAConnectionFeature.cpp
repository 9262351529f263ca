#include "ZelxAConnectionFeature.h"

#include "DwgFiling.h"
#include "ZelxAHardPointer.h"

#include <vector>

const long ZelxAConnectionFeature::_version = 2;

ZelxIConnectionFeature* ZelxAConnectionFeature::GetConnectionFeature()
{
    ZelxIFeature* feature = GetFeature();
    return feature ? feature->GetConnectionFeature() : nullptr;
}

Kvad::ErrorStatus ZelxAConnectionFeature::dwgInFields(KvDbDwgFiler* filer)
{
    constexpr long kVersionWithPointers = 1;

    if (const Kvad::ErrorStatus status = ZelxAFeature::dwgInFields(filer); status != Kvad::eOk)
        return status;

    Dwg::RecordReader record(filer, _version);
    if (record.Version() == kVersionWithPointers) {
        std::vector<ZelxAHardPointer> dropped;
        record.Read(Dwg::List<std::int16_t>(dropped));
    }
    return record.Status();
}

Kvad::ErrorStatus ZelxAConnectionFeature::dwgOutFields(KvDbDwgFiler* filer) const
{
    if (const Kvad::ErrorStatus status = ZelxAFeature::dwgOutFields(filer); status != Kvad::eOk)
        return status;
    return Dwg::WriteRecord(filer, _version);
}
