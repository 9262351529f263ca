#include "KvDbRegion.h"

#include "detail/EntityCopy.h"
#include "detail/PlaneChange.h"

namespace {

template <class Faces, class Visitor>
void ForEachLoop(Faces& faces, Visitor visit)
{
    for (auto& face : faces) {
        visit(face.outline);
        for (auto& hole : face.holes)
            visit(hole);
    }
}

KvDbRegion::Loop Reversed(const KvDbRegion::Loop& loop)
{
    KvDbRegion::Loop reversed;
    for (std::size_t index = loop.size(); index-- > 0;) {
        const KvDbSegment segment = KvDbSegment::leaving(loop, index);
        reversed.push_back({segment.end, -segment.bulge});
    }
    return reversed;
}

/// Moves the faces, and keeps the area on the left of their loops.
void Apply(const PlaneChange& change, std::vector<KvDbRegion::Face>& faces)
{
    ForEachLoop(faces, [&](KvDbRegion::Loop& loop) {
        change.apply(loop);
        if (change.mirrors())
            loop = Reversed(loop);
    });
}

} // namespace

KVRX_DEFINE_MEMBERS(KvDbRegion, KvDbEntity)

Kvad::ErrorStatus KvDbRegion::getArea(double& area) const
{
    area = 0.0;
    ForEachLoop(m_faces, [&](const Loop& loop) {
        for (std::size_t index = 0; index < loop.size(); ++index)
            area += KvDbSegment::leaving(loop, index).areaAbout(loop.front().point);
    });
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbRegion::getNormal(KvGeVector3d& normal) const
{
    normal = m_plane.normal();
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbRegion::getPlane(KvGePlane& plane) const
{
    plane = m_plane.plane();
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbRegion::transformBy(const KvGeMatrix3d& matrix)
{
    if (!matrix.isUniScaledOrtho())
        return Kvad::eCannotScaleNonUniformly;
    const KvDbEntityPlane image = m_plane.transformedBy(matrix);
    Apply(PlaneChange(m_plane, matrix, image), m_faces);
    m_plane = image;
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbRegion::copyFrom(const KvRxObject* source)
{
    return AssignEntity(*this, source);
}
