/*
 * Shifts the segments of a polyline by a displacement given at its first vertex. The displacement
 * is carried from segment to segment, turning with the chords and along the arcs, and is mitred at
 * corners. New points and bulges are worked out in full before the first write, so a refused shift
 * leaves the polyline untouched.
 */
#include "ZELTBaseContour.h"

#include "KvGeBulge.h"
#include "model/detail/PolylineAccess.h"
#include "model/detail/Vertices.h"

#include <optional>

using namespace ZeltShape;

namespace {

/// The polyline's points after the move.
struct MovedPoints
{
    std::vector<KvGePoint2d> vertices;
    std::vector<KvGePoint2d> middles; ///< One for each segment.
};

KvGePoint2d MiddleAt(const KvDbPolyline& polyline, int segment)
{
    return KvGe::middleOfSegment(PointAt(polyline, segment), PointAt(polyline, segment + 1),
                                 BulgeAt(polyline, segment));
}

/// The displacement of a corner, from those of its two sides; nothing when they are opposite.
std::optional<KvGeVector2d> Mitre(const KvGeVector2d& arriving, const KvGeVector2d& leaving)
{
    // Where both sides move the same way there is no corner to mitre, and the displacement of the
    // leaving side serves as it is.
    if (arriving.isZeroLength() || leaving.isCodirectionalTo(arriving))
        return leaving;
    if (leaving.isParallelTo(arriving))
        return std::nullopt;
    // The sum of two equally long displacements bisects them, and dividing by the cosine of the
    // half angle keeps both sides at full distance. For (0,-1) and (1,0) that is a length of 1.414
    // along the diagonal, so (1,-1).
    return (arriving + leaving).normal() * (leaving.length() / std::cos(leaving.angleTo(arriving) / 2.0));
}

std::optional<MovedPoints> CarryDisplacement(const KvDbPolyline& polyline, const KvGeVector2d& displacement)
{
    const int last = VertexCount(polyline) - 1;
    KvGeVector2d atMiddle = TurnedToEnd(displacement, BulgeAt(polyline, 0));
    MovedPoints moved{{PointAt(polyline, 0) + displacement}, {MiddleAt(polyline, 0) + atMiddle}};

    for (int vertex = 1; vertex < last; ++vertex) {
        // Must be read before `atMiddle` is turned to the next segment. With points (0,0), (4,0),
        // (4,4) and displacement (0,-1), the next middle moves by (1,0), the corner goes to (5,-1)
        // and the end to (5,4).
        const KvGeVector2d arriving = TurnedToEnd(atMiddle, BulgeAt(polyline, vertex - 1));
        atMiddle = Turned(atMiddle, ChordAt(polyline, vertex - 1).signedAngleTo(ChordAt(polyline, vertex)));
        const KvGeVector2d leaving = TurnedToStart(atMiddle, BulgeAt(polyline, vertex));
        const std::optional<KvGeVector2d> atCorner = Mitre(arriving, leaving);
        if (!atCorner)
            return std::nullopt;
        moved.vertices.push_back(PointAt(polyline, vertex) + *atCorner);
        moved.middles.push_back(MiddleAt(polyline, vertex) + atMiddle);
    }
    moved.vertices.push_back(PointAt(polyline, last) + TurnedToEnd(atMiddle, BulgeAt(polyline, last - 1)));
    return moved;
}

/// The bulge of a segment after the move; nothing when it would be reversed or would flip.
std::optional<double> MovedBulge(const KvDbPolyline& polyline, const MovedPoints& moved, int segment)
{
    const KvGePoint2d& start = moved.vertices[segment];
    const KvGePoint2d& middle = moved.middles[segment];
    const KvGePoint2d& end = moved.vertices[segment + 1];
    // A segment shrunk to nothing gives a product of 0 and is refused like a reversed one.
    const bool keepsDirection = (end - start).dotProduct(ChordAt(polyline, segment)) > 0.0;
    if (!keepsDirection)
        return std::nullopt;
    if (polyline.segType(segment) != KvDbPolyline::kArc)
        return 0.0;

    // The two chords through any point of an arc turn by half its sweep.
    const double bulge = KvGe::bulgeOfSweep(2.0 * (middle - start).signedAngleTo(end - middle));
    // A product of 0 passes, so an arc may flatten into a line.
    if (bulge * BulgeAt(polyline, segment) < 0.0)
        return std::nullopt;
    return bulge;
}

} // namespace

bool ZELTBaseContour::offsetPolyline(KvDbPolyline& polyline, const KvGeVector2d& displacement)
{
    const int vertexCount = VertexCount(polyline);
    if (vertexCount < 2)
        return false;
    const std::optional<MovedPoints> moved = CarryDisplacement(polyline, displacement);
    if (!moved)
        return false;

    // The last entry stays 0, as no shifted segment leaves the last vertex.
    std::vector<double> bulges(vertexCount, 0.0);
    for (int segment = 0; segment + 1 < vertexCount; ++segment) {
        const std::optional<double> bulge = MovedBulge(polyline, *moved, segment);
        if (!bulge)
            return false;
        bulges[segment] = *bulge;
    }

    for (int vertex = 0; vertex < vertexCount; ++vertex) {
        polyline.setPointAt(vertex, moved->vertices[vertex]);
        polyline.setBulgeAt(vertex, bulges[vertex]);
    }
    return true;
}
