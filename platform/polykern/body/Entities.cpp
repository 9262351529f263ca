/*
 * Measures single edges and faces by walking their half-edge loops, and sets their flags and
 * colours. The setters of flags, and that of an edge's colour where it matters, count the change
 * in `BodyCaches`, which outdates what was cached under the earlier count.
 */
#include "PolykernEntities.h"

#include "detail/EdgeLoop.h"
#include "detail/PlanarGeometry.h"
#include "detail/PlaneFrame.h"
#include "detail/Topology.h"

#include <numbers>

namespace Polykern {

double Edge::angleBetweenFaces() const
{
    if (!m_partner)
        return 0.0;
    // Flush faces have normals that do not turn, which gives pi; a turn of pi/2, as at the edge of
    // a box, leaves pi/2.
    return std::numbers::pi - plane().normal.angleAbout(m_partner->plane().normal, vector().normalize());
}

void Vertex::setFlags(std::uint32_t flags)
{
    BodyCaches::countChange(BodyCaches::Mark::vertexFlags);
    m_flags = flags;
}

void Edge::setApproxFlag(bool isApprox)
{
    BodyCaches::countChange(BodyCaches::Mark::seamFlag);
    for (Edge* side : {this, m_partner}) {
        if (!side)
            continue;
        side->m_marks.isApprox = isApprox;
        // Passing false does more than clear the first mark: it marks both halves as kept sharp.
        side->m_marks.isKeptSharp = !isApprox;
    }
}

namespace {

/// Whether the vertex that `leaving` leaves lies on fewer than three edges, bridges left out, or cannot be
/// walked round: the colours of its edges then decide whether a boolean keeps it.
bool isKeptByColours(const Edge& leaving)
{
    constexpr int kFewestEdgesAlwaysKept = 3;
    int edges = 0;
    const Edge* edge = &leaving;
    // At the corner of a box the third edge ends the walk with false; a vertex midway along an
    // edge has two, and the walk comes back to `leaving`. The limit on steps ends a walk that
    // never comes back.
    for (int step = 0, most = mostStepsRoundVertex(); step < most; ++step) {
        if (!edge->isBridge() && ++edges == kFewestEdgesAlwaysKept)
            return false;
        if (!edge->partner())
            return true;
        edge = edge->partner()->next();
        if (edge == &leaving)
            return true;
    }
    return true;
}

} // namespace

void Edge::setColor(Color color, bool partnerToo)
{
    // Compared before the colours are overwritten. This half-edge leaves one end of the edge and
    // `m_next` the other, so both vertices are asked.
    const bool isChanged =
        m_marks.color != color || (partnerToo && m_partner && m_partner->m_marks.color != color);
    if (isChanged && (isKeptByColours(*this) || isKeptByColours(*m_next)))
        BodyCaches::countChange(BodyCaches::Mark::edgeColour);
    m_marks.color = color;
    if (partnerToo && m_partner)
        m_partner->m_marks.color = color;
}

std::vector<Edge*> Face::edges() const
{
    std::vector<Edge*> loop;
    for (Edge* edge : EdgeLoop(m_edgeLoop))
        loop.push_back(edge);
    return loop;
}

std::vector<std::vector<Edge*>> Face::contours() const
{
    std::vector<std::vector<Edge*>> found;
    forEachContourEdge(*this, [&](Edge* edge, int contour) {
        if (contour >= std::ssize(found))
            found.resize(contour + 1);
        found[contour].push_back(edge);
    });
    // A contour number that was passed over leaves an empty list behind, which must not be
    // returned as a contour.
    std::erase_if(found, [](const std::vector<Edge*>& contour) { return contour.empty(); });
    return found;
}

double Face::area() const
{
    return areaVector(m_edgeLoop) % m_plane.normal;
}

bool Face::contains(const Point3d& point) const
{
    const PlaneFrame frame(m_plane, point);
    int winding = 0;
    for (const Edge* edge : EdgeLoop(m_edgeLoop))
        winding += windingStep(frame.flatten(edge->point()), frame.flatten(edge->endPoint()), {});
    // Any winding but zero counts, so the loop may run either way round.
    return winding != 0;
}

void Face::setColor(Color color, bool edgesToo, bool partnersToo)
{
    m_color = color;
    if (!edgesToo)
        return;
    for (Edge* edge : EdgeLoop(m_edgeLoop))
        edge->setColor(color, partnersToo);
}

} // namespace Polykern
