#pragma once

#include "ZeltGeSegments.h"
#include "ZelxFeature.h"
#include "ZelxIModificationFeature.h"
#include "ZelxMesh.h"

#include <set>

/// Reshapes the top of a member by vertex offsets: points of the XY plane of the mesh coordinate system,
/// each with the level along its Z axis that the surface is to reach there. Segments between them become
/// edges.
///
/// The offsets are the list `ZelxAtt::kVertexOffsets`. `TransformFeatureBy` leaves the mesh coordinate
/// system where it is. With more than `kMaxCount` offsets the feature cannot be filed.
class ZELXFEATURE_EXPORT ZelxFeatureMeshMod : public ZelxFeature, public ZelxIModificationFeature
{
public:
    static const short m_version;

    /// The most offsets, and the most segments, that the editing operations make.
    static constexpr int kMaxCount = 32767;
    static constexpr int kFailed = -1;

    /// The bits of the edit draw mode. A mark is a segment without length.
    enum EEditDrawMode : long
    {
        eDrawSegments = 1,        ///< the segments, with their ends on the solid
        eDrawVertices = 2,        ///< a mark for each offset that is on no shown segment or corner
        eDrawOutline = 4,         ///< the straight edges of the upward faces, with marks at their ends
        eDrawEdgesAtVertices = 8, ///< up to three edges of the solid at each offset that is on a vertex
    };

    KvGeMatrix3d GetCs() const { return m_meshCs.GetMatrix(); }
    void SetCs(const KvGeMatrix3d& matrix) { m_meshCs.SetMatrix(matrix); }

    /// What `OnQueryStart` finds; nothing at first.
    void SetEditDrawMode(long mode) { m_editDrawMode.Set(mode); }
    long GetEditDrawMode() const { return m_editDrawMode.Get(); }

    /// Whether there is no offset; segments may remain.
    bool IsEmpty() const { return m_mesh.offsets.empty(); }
    /// Whether some offset has a level other than 0.
    bool IsChangingGeom() const;

    // The editing operations take points of the mesh plane or, given `xform`, of the XY plane that it places
    // in the world. A point names the first offset within `LengthEngMM` of it.

    /// Sets or adds the offset at `point` and answers its index. Without `body`, `height` is its level; with
    /// one it counts from the present top, and a lowering stops 0.01 above the bottom. `kFailed`, with
    /// nothing changed, beside the body, for a lowering by more than its thickness, and when the list is
    /// full.
    int SetVertex(const KvGePoint2d& point, double height, const KvGeMatrix3d* xform,
                  const ZeltGe::MultiBody* body);
    /// Sets both ends as `SetVertex` does and answers the index of the segment, or that of the offset when
    /// the points coincide. After `kFailed` an end that could be set stays set.
    int SetSegment(const KvGePoint2d& first, const KvGePoint2d& second, double height,
                   const KvGeMatrix3d* xform, const ZeltGe::MultiBody* body);
    /// Removes the offset with all its segments.
    bool DeleteVertex(const KvGePoint2d& point, const KvGeMatrix3d* xform);
    /// Removes the offset at `first` and, if there was one, that at `second`.
    bool DeleteSegment(const KvGePoint2d& first, const KvGePoint2d& second, const KvGeMatrix3d* xform);

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;

    ZelxIFeature* CreateCopy() const override;
    ENature GetNature() const override { return eNatureShape; }
    ZelxIConnectionFeature* GetConnectionFeature() override { return nullptr; }
    ZelxIBodyConstructFeature* GetBodyConstructFeature() override { return nullptr; }
    ZelxIModificationFeature* GetModificationFeature() override { return this; }

    /// False only for a body without extent: a move that would spoil the solid is undone and answers true.
    /// Offsets beside the body are skipped, and a solid on one vertex of which two offsets land is not moved.
    bool ApplyFeature(ZeltGe::MultiBody& body, ZelxIGeEntity* entity,
                      ZelxBodyConstructParams* params) override;

    const wchar_t* GetName() const override { return L"ZELX_OBJ_MESH_MOD_FEA"; }
    HwIAttribute* GetAttribute(long attr, int index) override;
    bool GetAttrNum(long attr, int& count) const override;
    /// Leaves the segments as they are. A negative count, and one above 32767, is refused.
    bool SetAttrNum(long attr, int count) override;

    /// Finds nothing for a null body.
    void OnQueryStart(const ZeltGe::MultiBody* body, const ZelxIGeEntity* entity) const override;
    /// Whichever way round it runs.
    bool IsModifSegment(const ZeltGe::SingleSegment3d& segment) const override;
    /// Appends to `segments`; always true.
    bool GetModifSegments(std::vector<ZeltGe::SingleSegment3d>& segments) const override;
    void OnQueryEnd() const override { m_modifSegments.clear(); }

private:
    KvGePoint2d ToMeshPlane(const KvGePoint2d& point, const KvGeMatrix3d* xform) const;

    ZelxMesh m_mesh;
    ZelxACoordSystem3d m_meshCs;
    ZelxALong m_editDrawMode;
    mutable std::set<ZeltGe::SingleSegment3d> m_modifSegments;
};
