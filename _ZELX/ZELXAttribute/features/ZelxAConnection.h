#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxAConnectionFeature.h"
#include "ZelxAPriority.h"
#include "ZelxASoftPointer.h"
#include "ZelxIObjectAttribute.h"

#include <cstdint>
#include <vector>

/// One connection of a structural member. Clients use its members directly: it has no parameters, and no
/// DXF form. With more than 32767 features it cannot be filed.
class ZELXATTRIBUTE_EXPORT ZelxAConnection : public ZelxIObjectAttribute
{
public:
    static const long m_nVersion;

    /// Moves the features and the point.
    void TransformBy(const KvGeMatrix3d& xform);

    bool HasFeatureOfNature(ZelxIFeature::ENature nature) const;
    bool HasBodyConstructFeature() const;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;

    std::vector<ZelxAConnectionFeature> m_Features;
    KvGePoint3d m_Point;
    std::uint32_t m_uFirst = 0;
    std::int32_t m_nSecond = 1;
    ZelxASoftPointer m_Object;
    ZelxAPriority m_Priority;
};
