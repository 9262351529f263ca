#include "detail/mesh/MeshShaper.h"

#include "Attempt.h"
#include "ZeltGeBodyGeomProcessor.h"
#include "ZeltGeBodyStructureIterator.h"

#include <limits>
#include <map>
#include <unordered_map>

namespace {

constexpr double kLeastUpwardSlope = std::numeric_limits<float>::epsilon();

/// The vertices of one body that are to move, and where to.
class VertexMoves
{
public:
    /// A move that an offset asks for.
    void Add(Polykern::Vertex* vertex, const KvGePoint3d& target)
    {
        m_isAmbiguous |= !m_offsetTargets.emplace(vertex, target).second;
        Append(vertex, target);
    }

    /// Whether two offsets landed on one vertex.
    bool IsAmbiguous() const { return m_isAmbiguous; }

    /// Adds the vertices on the straight edges of upward faces that end in a vertex of an offset.
    void AddDraggedVertices(const Polykern::Body& body, const KvGeVector3d& up)
    {
        for (ZeltGe::EdgeIterator walk(&body, false, false); !walk.IsEnd(); ++walk) {
            const Polykern::Edge& edge = *walk.GetEdge();
            if (!edge.isBridge() && edge.plane().normal % up > kLeastUpwardSlope)
                DragRunFrom(edge);
        }
    }

    void ApplyTo(ZeltGe::Body& body) const { body.ChangeVertexCoordinates(m_vertices, m_targets); }

private:
    bool HasOffset(const Polykern::Vertex* vertex) const { return m_offsetTargets.contains(vertex); }

    KvGePoint3d TargetOf(const Polykern::Vertex* vertex) const
    {
        return HasOffset(vertex) ? m_offsetTargets.at(vertex) : KvGePoint3d(vertex->point());
    }

    void Append(Polykern::Vertex* vertex, const KvGePoint3d& target)
    {
        m_vertices.push_back(vertex);
        m_targets.emplace_back(target);
    }

    /// Keeps the run that goes straight on from `first` straight, up to the next vertex of an offset.
    void DragRunFrom(const Polykern::Edge& first)
    {
        const auto straightOn = [](const Polykern::Edge* edge) {
            return ZeltGe::BodyStructureIterator::NextEdge(edge, true, true);
        };
        const Polykern::Vertex* start = first.vertex();
        const Polykern::Vertex* end = start;
        std::vector<Polykern::Vertex*> between;
        for (const Polykern::Edge* edge = straightOn(&first); edge && !HasOffset(edge->vertex());
             edge = straightOn(edge)) {
            between.push_back(edge->vertex());
            end = edge->next()->vertex();
        }
        // Ends that coincide leave no length to share out among the vertices between them.
        const KvGePoint3d from(start->point());
        const KvGePoint3d to(end->point());
        if ((!HasOffset(start) && !HasOffset(end)) || from.isEqualTo(to))
            return;

        const double length = from.distanceTo(to);
        for (Polykern::Vertex* vertex : between) {
            const double fraction = start->point().distanceTo(vertex->point()) / length;
            Append(vertex, TargetOf(start) + (TargetOf(end) - TargetOf(start)) * fraction);
        }
    }

    std::unordered_map<const Polykern::Vertex*, KvGePoint3d> m_offsetTargets;
    std::vector<Polykern::Vertex*> m_vertices;
    std::vector<Polykern::Point3d> m_targets;
    bool m_isAmbiguous = false;
};

/// By the index of the body.
using MovesByBody = std::map<int, VertexMoves>;

MovesByBody InsertVertices(ZeltGe::MultiBody& solid, const ZelxMesh& mesh, const ZelxMeshFrame& frame)
{
    MovesByBody moves;
    ZeltGe::BodyGeomProcessor processor(&solid);
    for (const ZelxAVertexOffset& offset : mesh.offsets) {
        const std::optional<ZelxMeshHit> hit = frame.ProjectPoint(solid, offset.m_Vertex);
        Polykern::Edge* edge = nullptr;
        if (!hit || !processor.AddVertex(hit->point, hit->face, solid.GetBody(hit->bodyIndex), edge))
            continue;
        const double rise = offset.m_dOffset - frame.LevelOf(hit->point);
        moves[hit->bodyIndex].Add(edge->vertex(), hit->point + frame.Up() * rise);
    }
    return moves;
}

/// The half-edges of upward faces that start where `first` does.
std::vector<Polykern::Edge*> UpwardFanOf(Polykern::Edge* first, const KvGeVector3d& up)
{
    std::vector<Polykern::Edge*> fan;
    Polykern::Edge* edge = first;
    do {
        if (edge->plane().normal % up > kLeastUpwardSlope)
            fan.push_back(edge);
        edge = edge->prev()->partner();
    } while (edge && edge != first);
    return fan;
}

/// A vertex can lie on several faces, so the one that holds both ends has to be looked for.
void InsertEdge(ZeltGe::MultiBody& solid, const ZelxMeshFrame& frame, const KvGePoint2d& from,
                const KvGePoint2d& to)
{
    const std::optional<ZelxMeshHit> start = frame.ProjectPoint(solid, from);
    const std::optional<ZelxMeshHit> end = frame.ProjectPoint(solid, to);
    if (from == to || !start || !start->vertexEdge || !end || !end->vertexEdge)
        return;

    ZeltGe::BodyGeomProcessor processor(&solid);
    ZeltGe::Body* body = solid.GetBody(start->bodyIndex);
    for (Polykern::Edge* atStart : UpwardFanOf(start->vertexEdge, frame.Up())) {
        for (Polykern::Edge* atEnd : UpwardFanOf(end->vertexEdge, frame.Up())) {
            if (atStart->face() == atEnd->face() && processor.AddEdge(atStart, atEnd, atStart->face(), body))
                return;
        }
    }
}

/// False when the body is spoilt.
bool MoveVertices(ZeltGe::Body& body, VertexMoves& moves, const KvGeVector3d& up)
{
    // Two offsets on one vertex give it no single target: the body stays as it is, and that is no failure.
    if (moves.IsAmbiguous())
        return true;
    return FalseOnThrow([&] {
        moves.AddDraggedVertices(body.PolykernBody(), up);
        moves.ApplyTo(body);
        body.PolykernBody().mergeCoplanarEntities(false, true);
        return body.IsValid();
    });
}

void SharpenSeamsOffCylinders(ZeltGe::MultiBody& solid)
{
    for (ZeltGe::BodyStructureIteratorModif walk(&solid); !walk.IsEnd(); ++walk) {
        const Polykern::Surface* surface = walk.GetFace()->surface();
        const bool isOnCylinder = surface && surface->kind == Polykern::Surface::kCylinder;
        if (walk.GetEdge()->isApprox() && !isOnCylinder)
            walk.GetEdge()->setApproxFlag(false);
    }
}

} // namespace

void ShapeByMesh(ZeltGe::MultiBody& solid, const ZelxMesh& mesh, const ZelxMeshFrame& frame)
{
    ZeltGe::MultiBody unshaped = solid;
    MovesByBody movesByBody = InsertVertices(solid, mesh, frame);
    for (const ZelxMesh::Segment& segment : mesh.segments) {
        if (mesh.HasBothEnds(segment))
            InsertEdge(solid, frame, mesh.offsets[segment[0]].m_Vertex, mesh.offsets[segment[1]].m_Vertex);
    }

    for (auto& [bodyIndex, moves] : movesByBody) {
        if (!MoveVertices(*solid.GetBody(bodyIndex), moves, frame.Up())) {
            solid = std::move(unshaped);
            return;
        }
    }
    if (!movesByBody.empty())
        SharpenSeamsOffCylinders(solid);
}
