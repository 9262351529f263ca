#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxTValueAttribute.h"
#include "zelx_paramList.h"

/// A point in the plane.
class ZELXATTRIBUTE_EXPORT ZelxAPoint2d : public ZelxTValueAttribute<KvGePoint2d, ZELX_PAR_POINT>
{
public:
    static const long _version;

    ZelxAPoint2d() = default;
    ZelxAPoint2d(const KvGePoint2d& point) { m_value = point; }

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    /// Answers `eEndOfFile` on success.
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* filer) override;
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const override;
    const wchar_t* GetDxfName() const override;
};
