#include "ZELTBaseContour.h"

#include "KvGeAngles.h"
#include "KvGeBulge.h"
#include "KvGeLines.h"
#include "ZELTCyclicIndex.h"
#include "model/detail/Vertices.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

using namespace ZeltShape;

namespace {

/// An arc of at most a half circle between two straight segments.
struct Fillet
{
    int segment;
    int nextSegment;
    KvGePoint2d before; ///< The start of the straight segment that leads to the arc.
    Vertex start;
    KvGePoint2d end;
    KvGePoint2d after; ///< The end of the straight segment that leaves the arc.

    KvGeLine2d lineIn() const { return {before, start.point}; }
    KvGeLine2d lineOut() const { return {after, end}; }

    bool exceedsQuarterCircle() const
    {
        const double sweep = std::abs(KvGe::sweepOfBulge(start.bulge));
        return sweep - KvGe::kHalfPi > KvGeContext::gTol.equalPoint();
    }
};

/// The vertices of a closed outline, walked from its last segment to its first while corners are
/// sharpened. Vertices ahead of the walk keep their numbers; those behind it move down by one for each
/// vertex dropped, which is only marked, so that a drop costs no more than a move.
class BackwardWalk
{
public:
    explicit BackwardWalk(const KvDbPolyline& polyline) : m_vertices(VerticesOf(&polyline))
    {
        if (!m_vertices.empty())
            m_behind.push_back(static_cast<int>(m_vertices.size()) - 1);
    }

    int vertexCount() const
    {
        return (m_isDropped ? m_place : m_place + 1) + static_cast<int>(m_behind.size());
    }
    bool hasChanged() const { return m_hasChanged; }

    /// Goes on to the segment before, `segment`, keeping the vertex where the walk was unless it was dropped.
    void stepTo(int segment)
    {
        if (m_place >= 0 && !m_isDropped)
            m_behind.push_back(m_place);
        m_place = segment;
        m_isDropped = false;
    }

    const Vertex& at(int index) const { return m_vertices[physical(index)]; }

    /// The kind of the segment that leaves vertex `index`, as the host tells it.
    KvDbPolyline::SegType typeOf(int index)
    {
        m_piece.reset(false, 0);
        for (const int end : {index, index + 1})
            AppendVertex(m_piece, at(end).point, at(end).bulge);
        return m_piece.segType(0);
    }

    /// The closing vertex follows the first.
    void move(int index, const KvGePoint2d& point)
    {
        m_vertices[physical(index)].point = point;
        if (index == 0)
            m_vertices.back().point = point;
        m_hasChanged = true;
    }

    void straighten(int index)
    {
        m_vertices[physical(index)].bulge = 0.0;
        m_hasChanged = true;
    }

    /// Drops the vertex where the walk is.
    void dropHere()
    {
        m_isDropped = true;
        m_hasChanged = true;
    }

    /// The vertices kept, in order.
    Vertices kept() const
    {
        Vertices vertices(m_vertices.begin(), m_vertices.begin() + (m_isDropped ? m_place : m_place + 1));
        std::transform(m_behind.rbegin(), m_behind.rend(), std::back_inserter(vertices),
                       [this](int behind) { return m_vertices[behind]; });
        return vertices;
    }

private:
    int physical(int index) const
    {
        const int ahead = m_isDropped ? m_place - 1 : m_place;
        if (index <= ahead)
            return index;
        return m_behind[m_behind.size() - (index - ahead)];
    }

    Vertices m_vertices;
    /// The vertices behind the walk that are kept, the nearest last.
    std::vector<int> m_behind;
    int m_place = -1;
    bool m_isDropped = false;
    bool m_hasChanged = false;
    /// One segment alone, for the host to tell its kind.
    KvDbPolyline m_piece;
};

std::optional<Fillet> FilletAt(BackwardWalk& walk, int segment)
{
    if (walk.at(segment).bulge == 0.0)
        return std::nullopt;

    const ZELTCyclicIndex index(segment, walk.vertexCount() - 1);
    const int previous = index - 1;
    const int next = index + 1;
    const Vertex start = walk.at(segment);
    if (walk.typeOf(segment) != KvDbPolyline::kArc || std::abs(start.bulge) > KvGe::kHalfCircleBulge ||
        walk.typeOf(previous) != KvDbPolyline::kLine || walk.typeOf(next) != KvDbPolyline::kLine)
        return std::nullopt;

    return Fillet{.segment = segment,
                  .nextSegment = next,
                  .before = walk.at(previous).point,
                  .start = start,
                  .end = walk.at(next).point,
                  .after = walk.at(next + 1).point};
}

/// Where the straight segments meet, unless reaching it would turn the second one round.
std::optional<KvGePoint2d> SharpCornerOf(const Fillet& fillet)
{
    KvGePoint2d corner;
    if (!fillet.lineOut().intersectWith(fillet.lineIn(), corner) ||
        !(fillet.end - fillet.after).isCodirectionalTo(corner - fillet.after))
        return std::nullopt;
    return corner;
}

bool IsReentrant(const Fillet& fillet, const KvGePoint2d& corner, bool counterClockwise)
{
    const bool turnsRight = (corner - fillet.end).crossProduct(fillet.start.point - fillet.end) > 0.0;
    return turnsRight == counterClockwise;
}

void Sharpen(BackwardWalk& walk, const Fillet& fillet, const KvGePoint2d& corner)
{
    walk.move(fillet.segment, corner);
    walk.move(fillet.nextSegment, corner);
    walk.dropHere();
}

void Chamfer(BackwardWalk& walk, const Fillet& fillet)
{
    const KvGePoint2d middle = KvGe::middleOfSegment(fillet.start.point, fillet.end, fillet.start.bulge);
    const KvGeLine2d tangent(middle, fillet.start.point - fillet.end);
    KvGePoint2d start;
    KvGePoint2d end;
    if (!tangent.intersectWith(fillet.lineIn(), start) || !tangent.intersectWith(fillet.lineOut(), end))
        return;

    walk.move(fillet.segment, start);
    walk.move(fillet.nextSegment, end);
    walk.straighten(fillet.segment);
}

/// Gives `polyline` the vertices, which are no more than it has; its plane and closed flag stay.
void Overwrite(KvDbPolyline& polyline, const Vertices& vertices)
{
    for (int index = 0; index < static_cast<int>(vertices.size()); ++index) {
        polyline.setPointAt(index, vertices[index].point);
        polyline.setBulgeAt(index, vertices[index].bulge);
    }
    polyline.reset(true, static_cast<unsigned int>(vertices.size()));
}

} // namespace

void ZELTBaseContour::simplify(bool restricted)
{
    if (!m_polyline)
        return;

    const bool counterClockwise = getSignedArea() > 0.0;
    BackwardWalk walk(*m_polyline);
    for (int segment = numVerts() - 2; segment >= 0; --segment) {
        walk.stepTo(segment);
        const std::optional<Fillet> fillet = FilletAt(walk, segment);
        if (!fillet)
            continue;

        if (fillet->exceedsQuarterCircle()) {
            if (!restricted)
                Chamfer(walk, *fillet);
        } else if (const std::optional<KvGePoint2d> corner = SharpCornerOf(*fillet)) {
            if (!restricted || IsReentrant(*fillet, *corner, counterClockwise))
                Sharpen(walk, *fillet, *corner);
        }
    }
    if (walk.hasChanged())
        Overwrite(ownPolyline(), walk.kept());
}
