#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxIObjectAttribute.h"

/// One moved vertex of a mesh. It has no parameters and no DXF form.
class ZELXATTRIBUTE_EXPORT ZelxAVertexOffset : public ZelxIObjectAttribute
{
public:
    static const short m_nVersion;

    /// Transforms the vertex as a point of the XY plane, and drops the Z of the result. The offset stays.
    void TransformBy(const KvGeMatrix3d& xform);

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;

    KvGePoint2d m_Vertex;
    double m_dOffset = 0.0; ///< the level that the vertex is to reach
};
