// Faceted bodies along paths of lines and arcs, and along spirals.

#include "Attempt.h"
#include "KvGeAngles.h"
#include "ZELT3DPresenter.h"
#include "ZeLTPath.h"
#include "ZeltGeConvert.h"
#include "presenters/detail/ContourFace.h"
#include "presenters/detail/SectionParts.h"
#include "presenters/detail/SweepGeometry.h"

using namespace ZeltShape;
using Polykern::PolygonVertexData;

namespace {

/// A path as the modeller follows it.
struct Track
{
    // A point on the chain carries the data of the segment that begins there, if that is an arc.
    Polykern::Chain chain;
    // Both directions point forward along the path; only their use at the body's ends turns the
    // first one round.
    KvGeVector3d startDirection;
    KvGeVector3d endDirection;
    // In radians, over the whole path; zero for lines and arcs.
    double twist = 0.0;
};

PolygonVertexData ArcBetween(const ZeLTPath::Vertex& start, const KvGePoint3d& end, int slices)
{
    const double bulge = start.bulge;
    // With the bulge as the tangent of a quarter of the arc's angle, this is the radius with the
    // bulge's sign. A half circle over a chord of 10 has bulge 1 and radius 0.25 * 10 * 2 = 5. The
    // bulge must not be zero, so only arc segments may come here.
    const double signedRadius = 0.25 * start.point.distanceTo(end) * (bulge + 1.0 / bulge);
    // The centre is left of the chord: a counter-clockwise arc up to a half circle, a clockwise one beyond.
    const bool isCenterOnLeft = bulge < -1.0 || (bulge > 0.0 && bulge <= 1.0);
    const Polykern::Circle3d circle(start.point, end, start.vector, signedRadius, isCenterOnLeft);
    return {PolygonVertexData::kArc3d, circle, slices};
}

Track TrackOfLinesAndArcs(const ZeLTPath& path, int slices)
{
    const int lastVertex = path.numVerts() - 1;
    Track track;
    for (int index = 0; index < lastVertex; ++index) {
        if (path.segType(index) == ZeLTPath::kArc)
            track.chain.append(path[index].point, ArcBetween(path[index], path[index + 1].point, slices));
        else
            track.chain.append(path[index].point);
    }
    // The last vertex begins no segment, so it is added without arc data.
    track.chain.append(path.last().point);
    path.getFirstDeriv(0.0, track.startDirection);
    // The path's parameter counts vertices, so the index of the last one is the end of the path.
    path.getFirstDeriv(lastVertex, track.endDirection);
    return track;
}

/// The twist that keeps a section upright on a spiral's chords.
double TwistOfSpiral(const ZeLTPath& spiral, int stepCount)
{
    const double span = spiral.first().point.distanceTo(spiral.last().point);
    // The angle of one step times the number of steps. With 10 steps, a vector of length 100 and a
    // span of 50, one step gives atan(100 / 500), about 0.197, and the whole about 1.97 radians or
    // 113 degrees.
    const double twist = stepCount * std::atan(spiral.first().vector.length() / (stepCount * span));
    return spiral.first().bulge < 0.0 ? -twist : twist;
}

// Replaces the spiral by chords between its samples: n steps give n + 1 points. The directions at
// the ends are those of the first and last chord, not the curve's tangents, so the section stands
// square to the chain that is really followed.
std::optional<Track> TrackOfSpiral(const ZeLTPath& spiral, int slices)
{
    KvArray<KvGeMatrix3d> steps;
    spiral.getSampleTransforms(slices, steps);
    if (steps.isEmpty())
        return std::nullopt;

    Track track;
    KvGePoint3d sample = spiral.first().point;
    track.chain.append(sample);
    track.startDirection = steps.first() * sample - sample;
    for (const KvGeMatrix3d& step : steps) {
        const KvGePoint3d next = step * sample;
        track.chain.append(next);
        // Overwritten in each round, so the last chord's direction is what remains.
        track.endDirection = next - sample;
        sample = next;
    }
    track.twist = TwistOfSpiral(spiral, spiral.getApproxCount(slices) - 1);
    return track;
}

std::optional<Track> TrackOf(const ZeLTPath& path, int slices)
{
    // This also turns away paths of fewer than two vertices, so both builders can count on a first
    // segment.
    if (!StartDirection(path))
        return std::nullopt;
    if (path.isSpiral())
        return TrackOfSpiral(path, slices);
    return TrackOfLinesAndArcs(path, slices);
}

} // namespace

// Turns the path into one chain and extrudes each section along the whole of it, unlike
// extrudeBody, which joins separate pieces. The twist and the placement reach createContourBody
// through members, so they must be set before the first section is built.
bool ZELT3DPresenter::createBody(ZeLTBody& body, const ZeLTPath& path, const KvGeVector3d& up)
{
    body.init(true);
    const std::optional<ZELTCrossSection> crossSection = placedCrossSection();
    const std::optional<Track> track = TrackOf(path, m_pathSlices);
    if (!crossSection || !track)
        return false;

    const Polykern::Chain& chain = track->chain;
    // Set on each build, also when it is zero; otherwise the twist of an earlier spiral would
    // carry over to a path of lines and arcs.
    m_twist = track->twist;
    m_transform = ZeltGe::Convert(FrameAcross(chain.first(), track->startDirection, up));
    for (const ZELTSection& section : SectionsOf(*crossSection))
        body += createSectionBody(section, chain);

    unmarkEnds(body, {chain.first(), -track->startDirection}, {chain.last(), track->endDirection});
    return true;
}

bool ZELT3DPresenter::createBody(ZeLTBody& body, const KvDbPolyline& path, const KvGeVector3d& up)
{
    return createBody(body, ZeLTPath(path), up);
}

bool ZELT3DPresenter::createBody(ZeLTBody& body, const KvArray<KvGePoint3d>& points, const KvGeVector3d& up,
                                 const KvArray<double>& bulges, const KvGeVector3d& normal)
{
    ZeLTPath path;
    // Bulges may be fewer than the points; the missing ones count as zero. Three points with the
    // single bulge 1 give a half circle followed by a straight line.
    for (int index = 0; index < points.length(); ++index)
        path.appendVertex(points[index], index < bulges.length() ? bulges[index] : 0.0, normal);
    // No segment starts at the last point, so a bulge given for it has no meaning.
    path.clearLastBulge();
    return createBody(body, path, up);
}

ZeLTBody ZELT3DPresenter::createSectionBody(const ZELTSection& section, const Polykern::Chain& path) const
{
    ZeLTBody body;
    for (const ZELTContour& contour : ContoursOf(section))
        combine(body, createContourBody(contour, path), contour.getIsHole());
    return body;
}

ZeLTBody ZELT3DPresenter::createContourBody(const ZELTContour& contour, const Polykern::Chain& path) const
{
    // Found from the chain's end points, since the chain itself is passed on without a closing
    // mark.
    const bool isClosed = KvGePoint3d(path.first()) == KvGePoint3d(path.last());
    ZeLTBody body;
    const bool extruded = Attempt<Polykern::ErrorCode>([&] {
        const ZeLTBody face = ContourFace(contour, -Polykern::Vector3d::kZDir, m_transform, m_slices);
        // Leaving here counts as success: a contour without a face adds an empty body.
        if (face.GetBody()->isEmpty())
            return;
        // The twist is kept in radians and turned into degrees only in this call.
        body.CreateExtrusionAlongPath(face, Polykern::Body(), path.points(), path.vertexData(), path.count(),
                                      isClosed, /*checkResult=*/true, path.first(), /*scale=*/1.0,
                                      m_twist * KvGe::kDegreesPerRadian, Polykern::MorphingMap::kNull);
    });
    // Drops whatever a failed extrusion left behind, so that combine gets an empty body and the
    // remaining contours are still built.
    if (!extruded)
        body.init(true);
    return body;
}
