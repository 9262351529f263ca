#include "ZelxAConnection.h"

#include "DwgFiling.h"
#include "ZelxAHardPointer.h"

#include <algorithm>

const long ZelxAConnection::m_nVersion = 3;

void ZelxAConnection::TransformBy(const KvGeMatrix3d& xform)
{
    for (ZelxAConnectionFeature& holder : m_Features) {
        if (ZelxIFeature* feature = holder.GetFeature())
            feature->TransformFeatureBy(xform);
    }
    m_Point.transformBy(xform);
}

bool ZelxAConnection::HasFeatureOfNature(ZelxIFeature::ENature nature) const
{
    return std::ranges::any_of(m_Features, [nature](const ZelxAConnectionFeature& holder) {
        const ZelxIFeature* feature = holder.GetFeature();
        return feature && feature->GetNature() == nature;
    });
}

bool ZelxAConnection::HasBodyConstructFeature() const
{
    return std::ranges::any_of(m_Features, [](const ZelxAConnectionFeature& holder) {
        // Asking for a facet changes nothing, but only a mutable feature hands one out.
        auto* feature = const_cast<ZelxIFeature*>(holder.GetFeature());
        return feature && feature->GetBodyConstructFeature();
    });
}

Kvad::ErrorStatus ZelxAConnection::dwgInFields(KvDbDwgFiler* filer)
{
    constexpr long kVersionWithHardPointer = 2;
    constexpr long kVersionWithSoftPointer = 3;
    constexpr long kVersionWithPriority = 2;

    Dwg::RecordReader record(filer, m_nVersion);
    record.Read(Dwg::List<std::int16_t>(m_Features), m_Point, m_uFirst, m_nSecond);

    ZelxAHardPointer object;
    if (record.Version() == kVersionWithHardPointer && record.Read(object) == Kvad::eOk)
        m_Object.Set(object.Get());
    record.ReadSince(kVersionWithSoftPointer, m_Object);
    return record.ReadSince(kVersionWithPriority, m_Priority);
}

Kvad::ErrorStatus ZelxAConnection::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_nVersion, Dwg::List<std::int16_t>(m_Features), m_Point, m_uFirst,
                            m_nSecond, m_Object, m_Priority);
}
