#pragma once

#include "ZelxAVector3d.h"
#include "ZelxContour3d.h"
#include "ZelxFeature.h"
#include "ZelxFeatureNumbers.h"
#include "ZelxIModificationFeature.h"

/// Cuts a member with the prism of a polyline, the shape, which is extruded through the whole body.
///
/// The shape and both directions are given for the member as it stood at `SetOrigCs`, and follow it from
/// there to where it stands when the feature is applied. `TransformFeatureBy` moves none of them.
///
/// Its attributes are `ZELX_ATT_SHAPE` (the list of the shape's segments), `ZELX_ATT_PLANE` (the extrusion
/// direction), `ZELX_ATT_DIRECTION` (the cut direction) and `ZelxAtt::kCutType`.
class ZELXFEATURE_EXPORT ZelxFeatureCutWithPolyline : public ZelxFeature, public ZelxIModificationFeature
{
public:
    static const short m_version;

    enum ECutType : long
    {
        eRemoveSide = 0,   ///< the shape is an open line, and what lies towards the cut direction goes
        eRemoveInside = 1, ///< the shape is closed, and its prism goes
        eKeepInside = 2,   ///< the shape is closed, and all but its prism goes
    };

    void SetShape(const ZelxContour3d& shape) { m_shape = shape; }
    const ZelxContour3d& GetShape() const { return m_shape; }

    void SetExtrusionDir(const KvGeVector3d& direction) { m_extrusionDir.SetData(direction); }
    KvGeVector3d GetExtrusionDir() const { return m_extrusionDir.GetData(); }

    /// Its length scales how far an `eRemoveSide` cut reaches; a unit vector reaches across the body.
    void SetCutDir(const KvGeVector3d& direction) { m_cutDir.SetData(direction); }
    KvGeVector3d GetCutDir() const { return m_cutDir.GetData(); }

    /// An `ECutType`. Any other value is kept, and makes `ApplyFeature` fail.
    void SetCutType(long type) { m_cutType.Set(type); }
    long GetCutType() const { return m_cutType.Get(); }

    /// Takes the member's present placement as the one for which the shape is given. `body` is needed
    /// only for a member without a reference segment. What a null argument cannot tell stays as it was.
    void SetOrigCs(const ZeltGe::MultiBody* body, const ZelxIGeEntity* entity);

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;

    ZelxIFeature* CreateCopy() const override;
    ENature GetNature() const override { return eNatureCut; }
    ZelxIConnectionFeature* GetConnectionFeature() override { return nullptr; }
    ZelxIBodyConstructFeature* GetBodyConstructFeature() override { return nullptr; }
    ZelxIModificationFeature* GetModificationFeature() override { return this; }

    /// False, with `body` as it was, without an entity, a solid, an extrusion direction, two segments or a
    /// known cut type, and when the shape gives no valid prism. False too when the kernel fails.
    /// A bare line that no cut direction closes is not refused: its prism is a sliver, which cuts a slit.
    bool ApplyFeature(ZeltGe::MultiBody& body, ZelxIGeEntity* entity,
                      ZelxBodyConstructParams* params) override;

    /// Whether applying the feature would succeed and change the volume of `body`, which may be null.
    virtual bool ModifiesBody(const ZeltGe::MultiBody* body, ZelxIGeEntity* entity);

    const wchar_t* GetName() const override { return L"ZELX_OBJ_CUT_WITH_POLYLINE_FEA"; }
    HwIAttribute* GetAttribute(long attr, int index) override;
    bool GetAttrNum(long attr, int& count) const override;
    /// A negative count, and one above 32767, is refused.
    bool SetAttrNum(long attr, int count) override;

    /// With a null argument, no segment will count as modified.
    void OnQueryStart(const ZeltGe::MultiBody* body, const ZelxIGeEntity* entity) const override;
    /// Whether `segment` runs in the mantle of the prism, and has an end in the box around it.
    /// That box holds the vertices of the shape, not the bulges of its arcs.
    bool IsModifSegment(const ZeltGe::SingleSegment3d& segment) const override;
    /// Lists nothing.
    bool GetModifSegments(std::vector<ZeltGe::SingleSegment3d>& /*segments*/) const override { return false; }
    void OnQueryEnd() const override { CleanVolatileData(); }

protected:
    /// Works out the prism that passes through `body`; false when there is none.
    bool PrepareVolatileData(const ZeltGe::MultiBody& body, const ZelxIGeEntity* entity) const;
    void CleanVolatileData() const { m_prism.contour.clear(); }

private:
    /// The shape as it is prepared for one body.
    struct Prism
    {
        ZelxContour3d contour;
        KvGePoint3d start;
        KvGePoint3d end;
        KvDbExtents extents;
        KvGeMatrix3d toPlan; ///< turns the extrusion direction into the Z axis

        void ExtrudeThrough(const ZeltGe::BoundingBox& box, const KvGeVector3d& direction);
        bool MakeSolid(ZeltGe::MultiBody& solid) const;
    };

    bool IsShapeClosed() const { return GetCutType() == eRemoveInside || GetCutType() == eKeepInside; }
    KvGeMatrix3d ToPresentPlacement(const ZeltGe::MultiBody& body, const ZelxIGeEntity& entity) const;

    ZelxContour3d m_shape;
    ZelxAVector3d m_extrusionDir;
    ZelxAVector3d m_cutDir;
    ZelxALong m_cutType;
    ZelxACoordSystem3d m_definingCoordSystem;
    ZelxASingleSegment3d m_definingSegment;
    mutable Prism m_prism;
};
