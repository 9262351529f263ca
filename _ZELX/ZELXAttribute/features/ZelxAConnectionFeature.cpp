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

    Dwg::RecordReader record(filer, Dwg::BasePart{ZelxAFeature::dwgInFields(filer)}, _version);
    if (record.Version() == kVersionWithPointers) {
        std::vector<ZelxAHardPointer> dropped;
        record.Read(Dwg::List<std::int16_t>(dropped));
    }
    return record.Status();
}

Kvad::ErrorStatus ZelxAConnectionFeature::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, Dwg::BasePart{ZelxAFeature::dwgOutFields(filer)}, _version);
}
