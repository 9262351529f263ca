#include "ZelxFeatureMeshMod.h"

#include "ZeltGeEpsilon.h"
#include "ZelxGeCast.h"
#include "detail/mesh/ZelxMeshFrame.h"

#include <algorithm>

namespace {

constexpr double kLeastThickness = 0.01;

bool Coincide(const KvGePoint2d& one, const KvGePoint2d& other)
{
    return one.distanceTo(other) < ZeltGe::g_eps.LengthEngMM();
}

/// The size of the list when there is none.
int IndexOfOffsetAt(const ZelxMesh& mesh, const KvGePoint2d& point)
{
    const auto isAtPoint = [&](const ZelxAVertexOffset& offset) { return Coincide(offset.m_Vertex, point); };
    return static_cast<int>(std::ranges::find_if(mesh.offsets, isAtPoint) - mesh.offsets.begin());
}

enum class Surface
{
    Top,
    Bottom,
};

std::optional<double> SurfaceLevel(const ZeltGe::MultiBody& body, const KvGeMatrix3d& meshCs,
                                   const KvGePoint2d& point, Surface surface)
{
    const bool fromBelow = surface == Surface::Bottom;
    ZelxMeshFrame frame;
    const std::optional<ZelxMeshHit> hit =
        frame.Init(meshCs, body, fromBelow) ? frame.ProjectPoint(body, point) : std::nullopt;
    if (!hit)
        return std::nullopt;
    return fromBelow ? -frame.LevelOf(hit->point) : frame.LevelOf(hit->point);
}

/// The level of the top at `point` once it has risen by `rise`, if the body is thick enough for that.
std::optional<double> RaisedLevel(const ZeltGe::MultiBody& body, const KvGeMatrix3d& meshCs,
                                  const KvGePoint2d& point, double rise)
{
    const std::optional<double> top = SurfaceLevel(body, meshCs, point, Surface::Top);
    if (!top)
        return std::nullopt;
    if (rise >= 0.0)
        return *top + rise;

    const std::optional<double> bottom = SurfaceLevel(body, meshCs, point, Surface::Bottom);
    if (!bottom || rise < *bottom - *top)
        return std::nullopt;
    return std::max(*top + rise, *bottom + kLeastThickness);
}

int FindOrAddSegment(std::vector<ZelxMesh::Segment>& segments, std::int16_t from, std::int16_t to)
{
    for (const ZelxMesh::Segment& wanted : {ZelxMesh::Segment{from, to}, ZelxMesh::Segment{to, from}}) {
        if (const auto found = std::ranges::find(segments, wanted); found != segments.end())
            return static_cast<int>(found - segments.begin());
    }
    if (segments.size() >= ZelxFeatureMeshMod::kMaxCount)
        return ZelxFeatureMeshMod::kFailed;
    segments.push_back({from, to});
    return static_cast<int>(segments.size()) - 1;
}

} // namespace

int ZelxFeatureMeshMod::SetVertex(const KvGePoint2d& point, double height, const KvGeMatrix3d* xform,
                                  const ZeltGe::MultiBody* body)
{
    const KvGePoint2d meshPoint = ToMeshPlane(point, xform);
    const std::optional<double> level = body ? RaisedLevel(*body, GetCs(), meshPoint, height) : height;
    const int index = IndexOfOffsetAt(m_mesh, meshPoint);
    if (!level || index >= kMaxCount)
        return kFailed;

    if (!m_mesh.HasOffset(index))
        m_mesh.offsets.emplace_back().m_Vertex = meshPoint;
    m_mesh.offsets[index].m_dOffset = *level;
    return index;
}

int ZelxFeatureMeshMod::SetSegment(const KvGePoint2d& first, const KvGePoint2d& second, double height,
                                   const KvGeMatrix3d* xform, const ZeltGe::MultiBody* body)
{
    const int from = SetVertex(first, height, xform, body);
    if (Coincide(first, second))
        return from;

    const int to = SetVertex(second, height, xform, body);
    if (from == kFailed || to == kFailed)
        return kFailed;
    return FindOrAddSegment(m_mesh.segments, static_cast<std::int16_t>(from), static_cast<std::int16_t>(to));
}

bool ZelxFeatureMeshMod::DeleteVertex(const KvGePoint2d& point, const KvGeMatrix3d* xform)
{
    const int index = IndexOfOffsetAt(m_mesh, ToMeshPlane(point, xform));
    if (!m_mesh.HasOffset(index))
        return false;

    std::erase_if(m_mesh.segments, [&](const ZelxMesh::Segment& segment) {
        return segment[0] == index || segment[1] == index;
    });
    for (ZelxMesh::Segment& segment : m_mesh.segments) {
        for (std::int16_t& end : segment) {
            if (end > index)
                --end;
        }
    }
    m_mesh.offsets.erase(m_mesh.offsets.begin() + index);
    return true;
}

bool ZelxFeatureMeshMod::DeleteSegment(const KvGePoint2d& first, const KvGePoint2d& second,
                                       const KvGeMatrix3d* xform)
{
    return DeleteVertex(first, xform) && DeleteVertex(second, xform);
}

KvGePoint2d ZelxFeatureMeshMod::ToMeshPlane(const KvGePoint2d& point, const KvGeMatrix3d* xform) const
{
    return xform ? ZelxGe::CastXY(GetCs().inverse() * (*xform * ZelxGe::CastXY(point, 0.0))) : point;
}
