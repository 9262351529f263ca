/*
 * Cuts the first solid of a body by a single plane, taking away either everything on the side the
 * normal points to or only a slab of limited depth. `ApplyFeature` brings the three filed points
 * into world coordinates, spans the plane through them and passes it straight to the kernel or to
 * `RemoveSlab`. The filing methods keep the points, the depth and the colouring flag in one fixed
 * order, under a version that tells which of them a record holds.
 */
#include "ZelxFeatureCut.h"

#include "DwgFiling.h"
#include "ZeltGeABodyProcessor.h"
#include "ZeltGeConvert.h"
#include "ZeltGeMultiBody.h"
#include "ZeltGeScopes.h"
#include "detail/LimitPlane.h"
#include "zelx_attribList.h"

namespace {

constexpr short kVersionWithDepth = 2;
constexpr short kVersionWithColorsEdges = 3;

/// Removes what lies between `face` and the plane that is `thickness` away along its normal.
/// On failure `solid` stays as it was.
bool RemoveSlab(Polykern::Body& solid, const Polykern::Plane& face, double thickness)
{
    // The negated plane looks back at `face`, so its section keeps what lies beyond the slab. With
    // `face` at z = 0 looking up and a thickness of 10 it is -z + 10 = 0, the plane z = 10 looking
    // down.
    Polykern::Plane oppositeFace = -face;
    oppositeFace.constant += thickness;

    Polykern::Body before = solid;
    Polykern::Body behind = solid;
    ZeltGe::ABodyProcessor remainder(&before);
    if (!remainder.Section(face) || !ZeltGe::ABodyProcessor(&behind).Section(oppositeFace) ||
        !remainder.Unite(behind))
        return false;

    solid = std::move(before);
    return true;
}

} // namespace

const short ZelxFeatureCut::m_version = 3;

Kvad::ErrorStatus ZelxFeatureCut::dwgInFields(KvDbDwgFiler* filer)
{
    // The base class reads its part while this argument is evaluated, ahead of the fields below,
    // which must follow in the order `dwgOutFields` gives them.
    Dwg::RecordReader record(filer, Dwg::BasePart{ZelxConnectionFeature::dwgInFields(filer)}, m_version);
    record.Read(m_halfplane);
    record.ReadSince(kVersionWithDepth, m_depth);
    return record.ReadSince(kVersionWithColorsEdges, m_colorsEdges);
}

Kvad::ErrorStatus ZelxFeatureCut::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, Dwg::BasePart{ZelxConnectionFeature::dwgOutFields(filer)}, m_version,
                            m_halfplane, m_depth, m_colorsEdges);
}

ZelxIFeature* ZelxFeatureCut::CreateCopy() const
{
    return new ZelxFeatureCut(*this);
}

bool ZelxFeatureCut::ApplyFeature(ZeltGe::MultiBody& body, ZelxIGeEntity*, ZelxBodyConstructParams*)
{
    if (!m_isEnabled)
        return true;

    const std::optional<KvGePlane> spanned = PlaneThrough(Transformed(m_halfplane.GetPoints(), ToWorld()));
    ZeltGe::Body* solid = body.GetBody(0);
    if (!solid || !spanned)
        return false;

    const Polykern::Plane plane = ZeltGe::Convert(*spanned);
    const ZeltGe::DefaultColorScope keepsDefaultColor(Polykern::gDefaultColor);
    const double depth = m_depth.Get();
    if (depth == kNoDepth)
        return ZeltGe::ABodyProcessor(solid->PolykernBodyPtr()).Section(plane);
    // A depth of -10 turns the plane round and removes 10 on its other side, since `RemoveSlab`
    // works along the normal and needs a positive thickness.
    return RemoveSlab(solid->PolykernBody(), depth < 0.0 ? -plane : plane, std::abs(depth));
}

HwIAttribute* ZelxFeatureCut::GetAttribute(long attr, int index)
{
    return attr == ZELX_ATT_HALFPLANE ? &m_halfplane : ZelxConnectionFeature::GetAttribute(attr, index);
}

bool ZelxFeatureCut::ApplyColor(ZeltGe::MultiBody& body)
{
    return m_colorsEdges && IsColoring() && ColorizeConnectionEdges(body);
}
