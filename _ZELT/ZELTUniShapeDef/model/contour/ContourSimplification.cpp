#include "ZELTBaseContour.h"

#include "KvGeAngles.h"
#include "KvGeBulge.h"
#include "KvGeLines.h"
#include "ZELTCyclicIndex.h"
#include "model/detail/Vertices.h"

#include <cmath>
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

std::optional<Fillet> FilletAt(const KvDbPolyline& polyline, int segment)
{
    const ZELTCyclicIndex index(segment, VertexCount(polyline) - 1);
    const int previous = index - 1;
    const int next = index + 1;
    const Vertex start = VertexAt(polyline, segment);
    if (polyline.segType(segment) != KvDbPolyline::kArc || std::abs(start.bulge) > KvGe::kHalfCircleBulge ||
        polyline.segType(previous) != KvDbPolyline::kLine || polyline.segType(next) != KvDbPolyline::kLine)
        return std::nullopt;

    return Fillet{.segment = segment,
                  .nextSegment = next,
                  .before = PointAt(polyline, previous),
                  .start = start,
                  .end = PointAt(polyline, next),
                  .after = PointAt(polyline, next + 1)};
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

/// The closing vertex follows the first.
void MoveVertex(KvDbPolyline& polyline, int index, const KvGePoint2d& point)
{
    polyline.setPointAt(index, point);
    if (index == 0)
        polyline.setPointAt(polyline.numVerts() - 1, point);
}

void Sharpen(KvDbPolyline& polyline, const Fillet& fillet, const KvGePoint2d& corner)
{
    MoveVertex(polyline, fillet.segment, corner);
    MoveVertex(polyline, fillet.nextSegment, corner);
    polyline.removeVertexAt(fillet.segment);
}

void Chamfer(KvDbPolyline& polyline, const Fillet& fillet)
{
    const KvGePoint2d middle = KvGe::middleOfSegment(fillet.start.point, fillet.end, fillet.start.bulge);
    const KvGeLine2d tangent(middle, fillet.start.point - fillet.end);
    KvGePoint2d start;
    KvGePoint2d end;
    if (!tangent.intersectWith(fillet.lineIn(), start) || !tangent.intersectWith(fillet.lineOut(), end))
        return;

    MoveVertex(polyline, fillet.segment, start);
    MoveVertex(polyline, fillet.nextSegment, end);
    polyline.setBulgeAt(fillet.segment, 0.0);
}

} // namespace

void ZELTBaseContour::simplify(bool restricted)
{
    const bool counterClockwise = getSignedArea() > 0.0;
    for (int segment = numVerts() - 2; segment >= 0; --segment) {
        const std::optional<Fillet> fillet = FilletAt(*m_polyline, segment);
        if (!fillet)
            continue;

        if (fillet->exceedsQuarterCircle()) {
            if (!restricted)
                Chamfer(ownPolyline(), *fillet);
        } else if (const std::optional<KvGePoint2d> corner = SharpCornerOf(*fillet)) {
            if (!restricted || IsReentrant(*fillet, *corner, counterClockwise))
                Sharpen(ownPolyline(), *fillet, *corner);
        }
    }
}
