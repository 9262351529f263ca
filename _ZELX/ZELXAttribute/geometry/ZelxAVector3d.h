#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxTValueAttribute.h"
#include "zelx_paramList.h"

/// A vector in space. Its parameter is read and written as a point, not as a vector. It has no DXF form.
class ZELXATTRIBUTE_EXPORT ZelxAVector3d : public ZelxTValueAttribute<KvGePoint3d, ZELX_PAR_VECTOR>
{
public:
    static const short m_nVersion;

    KvGeVector3d GetData() const { return m_value.asVector(); }
    void SetData(const KvGeVector3d& vector) { m_value = KvGePoint3d() + vector; }

    /// Transforms the vector as a direction: no translation applies.
    virtual Kvad::ErrorStatus transformBy(const KvGeMatrix3d& xform);

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
};
