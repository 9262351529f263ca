#include "KvDb3dSolid.h"

#include "KvDbPolyline.h"
#include "KvGeAngles.h"
#include "PolykernChain.h"

#include <memory>

using Polykern::Body;
using Polykern::PolygonVertexData;

namespace {

template <class Operation>
Kvad::ErrorStatus StatusOf(Operation operation)
{
    return Polykern::succeeds(operation) ? Kvad::eOk : Kvad::eGeneralModelingFailure;
}

PolygonVertexData ShapeOf(const KvDbSegment& segment, const KvDbEntityPlane& plane)
{
    if (!segment.isArc())
        return {};
    const KvGeCircArc3d arc = segment.arcIn(plane);
    const double turns = (arc.endAng() - arc.startAng()) / KvGe::kTwoPi;
    const int facets = std::max(1, static_cast<int>(std::lround(turns * KvDb3dSolid::kFacetsPerTurn)));
    return {PolygonVertexData::kArc3d, Polykern::Circle3d({arc.center(), arc.normal()}, arc.radius()),
            facets};
}

Polykern::Chain ChainOf(const std::vector<KvDbVertex>& vertices, const KvDbEntityPlane& plane)
{
    Polykern::Chain chain;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const KvDbSegment segment = KvDbSegment::leaving(vertices, index);
        chain.append(plane.toWorld(segment.start), ShapeOf(segment, plane));
    }
    return chain;
}

/// The solid of a region whose loops `sweep` turns from profiles into bodies.
template <class Sweep>
Body Swept(const KvDbRegion& region, Sweep sweep)
{
    const auto sweepLoop = [&](const KvDbRegion::Loop& loop) {
        const Polykern::Chain chain = ChainOf(loop, region.entityPlane());
        Body profile;
        profile.addFace(chain.points(), chain.vertexData(), chain.count(), region.entityPlane().normal());
        return sweep(profile);
    };

    Body solid;
    for (const KvDbRegion::Face& face : region.faces()) {
        Body lump = sweepLoop(face.outline);
        for (const KvDbRegion::Loop& hole : face.holes)
            lump -= sweepLoop(hole);
        solid += lump;
    }
    return solid;
}

Kvad::ErrorStatus CheckSweep(const KvDbRegion* region, double taper)
{
    if (!region || region->isNull())
        return Kvad::eInvalidInput;
    return taper == 0.0 ? Kvad::eOk : Kvad::eNotImplementedYet;
}

} // namespace

KVRX_DEFINE_MEMBERS(KvDb3dSolid, KvDbEntity)

Kvad::ErrorStatus KvDb3dSolid::getGeomExtents(KvDbExtents& extents) const
{
    if (isNull())
        return Kvad::eNotApplicable;
    extents = KvDbExtents();
    for (const Polykern::Vertex* vertex = m_body.vertexList(); vertex; vertex = vertex->next())
        extents.addPoint(vertex->point());
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDb3dSolid::extrude(const KvDbRegion* region, double height, double taper)
{
    if (const Kvad::ErrorStatus refusal = CheckSweep(region, taper); refusal != Kvad::eOk)
        return refusal;

    const KvGeVector3d vector = region->entityPlane().normal() * height;
    const auto sweep = [&](const Body& profile) { return Body::extrusion(profile, vector); };
    return StatusOf([&] { m_body = Swept(*region, sweep); });
}

Kvad::ErrorStatus KvDb3dSolid::extrudeAlongPath(const KvDbRegion* region, const KvDbCurve* path, double taper)
{
    if (const Kvad::ErrorStatus refusal = CheckSweep(region, taper); refusal != Kvad::eOk)
        return refusal;
    const KvDbPolyline* polyline = KvDbPolyline::cast(path);
    if (!polyline || polyline->numVerts() < 2)
        return Kvad::eInvalidInput;

    const Polykern::Chain chain = ChainOf(polyline->vertices(), polyline->entityPlane());
    const bool isClosed = polyline->isClosed() || chain.first().isEqual(chain.last());
    const auto sweep = [&](const Body& profile) {
        return Body::extrusionAlongPath(profile, Body(), chain.points(), chain.vertexData(), chain.count(),
                                        isClosed, /*checkResult=*/true, chain.first(), /*scale=*/1.0,
                                        /*twistDegrees=*/0.0);
    };
    return StatusOf([&] { m_body = Swept(*region, sweep); });
}

Kvad::ErrorStatus KvDb3dSolid::getSlice(const KvGePlane& plane, bool getOtherPart, KvDb3dSolid*& otherPart)
{
    otherPart = nullptr;
    const Polykern::Plane cut(plane.pointOnPlane(), plane.normal());
    return StatusOf([&] {
        std::unique_ptr<KvDb3dSolid> rest;
        if (getOtherPart) {
            rest = std::make_unique<KvDb3dSolid>(*this);
            rest->m_body -= cut;
        }
        m_body -= -cut;
        otherPart = rest.release();
    });
}

Kvad::ErrorStatus KvDb3dSolid::booleanOper(KvDb::BoolOperType operation, const KvDb3dSolid* other)
{
    if (!other)
        return Kvad::eInvalidInput;
    return StatusOf([&] {
        if (operation == KvDb::kBoolUnite)
            m_body += other->m_body;
        else if (operation == KvDb::kBoolIntersect)
            m_body *= other->m_body;
        else
            m_body -= other->m_body;
    });
}
