/*
 * Holds a mesh of vertex offsets and segments as a feature: files it, exposes the offsets as a
 * list attribute and reshapes a body with it. For display, OnQueryStart projects the mesh onto a
 * body and stores the resulting segments, and the two segment queries answer from that store until
 * it is cleared or refilled.
 */
#include "ZelxFeatureMeshMod.h"

#include "DwgFiling.h"
#include "ListAttribute.h"
#include "ZelxFeatureNumbers.h"
#include "detail/mesh/MeshDisplay.h"
#include "detail/mesh/MeshShaper.h"

#include <algorithm>

namespace {

// Records of a lower version carry no segments.
constexpr short kVersionWithSegments = 2;

} // namespace

const short ZelxFeatureMeshMod::m_version = 2;
// Defined here too, so that a DLL exports them to users who bind them to a reference.
constexpr int ZelxFeatureMeshMod::kMaxCount; // NOLINT(readability-redundant-declaration)
constexpr int ZelxFeatureMeshMod::kFailed;   // NOLINT(readability-redundant-declaration)

bool ZelxFeatureMeshMod::IsChangingGeom() const
{
    // The comparison is exact, so even a tiny level counts; an empty list gives false.
    return std::ranges::any_of(m_mesh.offsets,
                               [](const ZelxAVertexOffset& offset) { return offset.m_dOffset != 0.0; });
}

Kvad::ErrorStatus ZelxFeatureMeshMod::dwgInFields(KvDbDwgFiler* filer)
{
    Dwg::RecordReader record(filer, Dwg::BasePart{ZelxFeature::dwgInFields(filer)}, m_version);
    // The fields have to be read in the order in which dwgOutFields writes them. The segments come
    // last, so older records share everything before them.
    record.Read(Dwg::List<std::int16_t>(m_mesh.offsets), m_meshCs, m_editDrawMode);
    return record.ReadSince(kVersionWithSegments, Dwg::List<std::int16_t>(m_mesh.segments));
}

Kvad::ErrorStatus ZelxFeatureMeshMod::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, Dwg::BasePart{ZelxFeature::dwgOutFields(filer)}, m_version,
                            Dwg::List<std::int16_t>(m_mesh.offsets), m_meshCs, m_editDrawMode,
                            Dwg::List<std::int16_t>(m_mesh.segments));
}

ZelxIFeature* ZelxFeatureMeshMod::CreateCopy() const
{
    return new ZelxFeatureMeshMod(*this);
}

bool ZelxFeatureMeshMod::ApplyFeature(ZeltGe::MultiBody& body, ZelxIGeEntity*, ZelxBodyConstructParams*)
{
    ZelxMeshFrame frame;
    // The frame depends on the extent of the body, so it is set up anew for each body instead of
    // being kept.
    if (!frame.Init(GetCs(), body, false))
        return false;
    ShapeByMesh(body, m_mesh, frame);
    return true;
}

HwIAttribute* ZelxFeatureMeshMod::GetAttribute(long attr, int index)
{
    if (attr != ZelxAtt::kVertexOffsets)
        return ZelxFeature::GetAttribute(attr, index);
    return ListAttribute::At(m_mesh.offsets, index);
}

bool ZelxFeatureMeshMod::GetAttrNum(long attr, int& count) const
{
    if (attr != ZelxAtt::kVertexOffsets)
        return ZelxFeature::GetAttrNum(attr, count);
    return ListAttribute::Count(m_mesh.offsets, count);
}

bool ZelxFeatureMeshMod::SetAttrNum(long attr, int count)
{
    // Unlike the two getters, this does not pass other attributes on to the base class but refuses
    // them.
    return attr == ZelxAtt::kVertexOffsets && ListAttribute::Resize<std::int16_t>(m_mesh.offsets, count);
}

void ZelxFeatureMeshMod::OnQueryStart(const ZeltGe::MultiBody* body, const ZelxIGeEntity* /*entity*/) const
{
    // Cleared before any test, so a null body or one without extent leaves nothing behind from the
    // previous query.
    m_modifSegments.clear();
    ZelxMeshFrame frame;
    if (body && frame.Init(GetCs(), *body, false))
        m_modifSegments = DisplayOfMesh(*body, m_mesh, frame, GetEditDrawMode());
}

bool ZelxFeatureMeshMod::IsModifSegment(const ZeltGe::SingleSegment3d& segment) const
{
    return ContainsEitherWay(m_modifSegments, segment);
}

bool ZelxFeatureMeshMod::GetModifSegments(std::vector<ZeltGe::SingleSegment3d>& segments) const
{
    segments.insert(segments.end(), m_modifSegments.begin(), m_modifSegments.end());
    return true;
}
