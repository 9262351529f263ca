#pragma once

#include "ZelxAAbstractPlane3d.h"
#include "ZelxASingleSegment3d.h"
#include "ZelxConnectionFeature.h"
#include "ZelxIBodyConstructFeature.h"

/// Brings a plate up to a plane: its outline is extended along a path, and its solid is cut at the plane.
class ZELXFEATURE_EXPORT ZelxFeaturePlates : public ZelxConnectionFeature, public ZelxIBodyConstructFeature
{
public:
    static const short m_nVersion;

    void SetExtendPath(const ZelxASingleSegment3d& path) { m_extendPath = path; }
    void SetLimitPlane(const KvGePoint3d points[3]);

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;

    ZelxIFeature* CreateCopy() const override;
    ENature GetNature() const override { return eNatureShape; }
    ZelxIBodyConstructFeature* GetBodyConstructFeature() override { return this; }

    /// Removes the side of the plane to which the path points; along the plane, the side of its normal.
    /// False, with `body` as it was, when the three points span no plane.
    bool ApplyFeature(ZeltGe::MultiBody& body, ZelxIGeEntity* entity,
                      ZelxBodyConstructParams* params) override;
    Kvad::ErrorStatus TransformFeatureBy(const KvGeMatrix3d& xform) override;

    const wchar_t* GetName() const override { return L"ZELX_OBJ_PLATES_FEA"; }

    /// See `ColorizeConnectionEdges`.
    bool ApplyColor(ZeltGe::MultiBody& body) override;

    /// Moves the segments that lie wholly ahead of the path's start by the path, seen from above, and has
    /// their neighbours run on to meet them. False only with fewer than two segments.
    bool ExtendContour(ZelxContour& contour) const override;

private:
    ZelxASingleSegment3d m_extendPath;
    ZelxAAbstractPlane3d m_limitPlane;
};
