/*
 * Builds solids by moving the outlines of a profile along its path. MakeBody goes through the
 * profiles, cuts the holes from each solid and unites the results. For each contour CreateBodyData
 * supplies corners and edges, and makeBody chooses the kind of solid: a ring for a closed curve, a
 * sweep for an open arc, and a cylinder, a thin plate or a general extrusion for a straight path.
 */
#include "Attempt.h"
#include "ZeltGeEpsilon.h"
#include "ZelxCircleApproxNum.h"
#include "ZelxEpsLength.h"
#include "ZelxProfileCtrl.h"
#include "detail/Finite.h"

#include <algorithm>
#include <optional>

using Polykern::Body;
using Polykern::PolygonVertexData;
using ZelxGe::detail::IsFinite;

namespace {

/// An arc counts as straight unless its second point lies farther than this share of its length from an end.
constexpr double kLeastSpread = 0.1;
/// An arc counts as closed when its ends lie nearer to each other than this share of its length.
constexpr double kClosingGap = 1.0 / 60.0;
/// The width of the solid of a bare line, in length tolerances.
constexpr double kSliverWidthFactor = 10.0;

/// A view of polygon data in the arrays that the modeller takes.
struct Outline
{
    explicit Outline(const ZelxProfileCtrl::BodyData& data)
        : points(data.points.begin(), data.points.end()), count(data.count), normal(data.normal)
    {
        // The edges are only borrowed, so the BodyData must outlive this view.
        for (const std::unique_ptr<PolygonVertexData>& edge : data.vertexData)
            edges.push_back(edge.get());
    }

    std::vector<Polykern::Point3d> points;
    std::vector<const PolygonVertexData*> edges;
    int count;
    KvGeVector3d normal;
};

struct CurvedPath
{
    Polykern::Circle3d circle;
    Polykern::Point3d ends[2];
    int chordCount = 0;
    bool isClosed = false;
};

std::optional<CurvedPath> AsCurvedPath(const ZelxASingleSegment3d& path, int context)
{
    KvGeCircArc3d arc;
    if (!path.GetCircArcSegment(arc, false))
        return std::nullopt;

    // Multiplied by the radius, the sweep in radians gives the length of the arc. For a length of
    // 600, the path counts as straight if its second point lies within 60 of both ends, and as
    // closed if its ends are less than 10 apart.
    const double sweep = arc.endAng() - arc.startAng();
    const double length = sweep * arc.radius();
    const KvGePoint3d& start = path.GetFirstPoint();
    const KvGePoint3d& second = path.GetCurveSecondPoint();
    const KvGePoint3d& end = path.GetLastPoint();
    const Polykern::Circle3d circle({arc.center(), arc.normal()}, arc.radius());
    if (std::max(second.distanceTo(start), second.distanceTo(end)) <= kLeastSpread * length ||
        !circle.isValid())
        return std::nullopt;

    const bool isClosed =
        path.GetSegmentType() == ZeltGe::eCircle || start.distanceTo(end) < kClosingGap * length;
    return CurvedPath{circle, {start, end}, ZelxCircleApproxNum(arc.radius(), sweep, context), isClosed};
}

int ChordCount(const Polykern::Circle3d& circle, int context)
{
    return ZelxCircleApproxNum(circle.radius, KvGe::kTwoPi, context);
}

Body Revolved(const Outline& outline, const CurvedPath& path)
{
    Body ring = Body::axisRevolution(outline.points.data(), outline.edges.data(), outline.count,
                                     outline.normal, path.circle.axis, KvGe::kPi, path.chordCount);
    // The copy turned by half a circle completes the ring, so a path whose ends nearly meet also
    // becomes a full ring without a gap.
    Body secondHalf = ring.copy();
    secondHalf.rotate(path.circle.axis, KvGe::kPi);
    ring += secondHalf;
    return ring;
}

Body SweptAlongArc(const Outline& outline, const CurvedPath& path, int context)
{
    Body face;
    // A single corner means a whole circle, whose shape is held in the edge data alone; it cannot
    // be passed on as a polygon.
    if (outline.count != 1)
        face.addFace(outline.points.data(), outline.edges.data(), outline.count, outline.normal);
    else if (const PolygonVertexData* rim = outline.edges.front())
        face.addFace(rim->circle, ChordCount(rim->circle, context));

    const PolygonVertexData arc(PolygonVertexData::kArc3d, path.circle, path.chordCount);
    // There is one entry per end of the path. The arc leads from the first to the second, and no
    // edge leaves the second because the path is open.
    const PolygonVertexData* const pathEdges[] = {&arc, nullptr};
    return Body::extrusionAlongPath(face, Body(), path.ends, pathEdges, std::size(path.ends), false, true,
                                    Polykern::Point3d::kNull, 1.0, 0.0, Polykern::MorphingMap::kNull);
}

Body AlongCurve(const Outline& outline, const CurvedPath& path, int context)
{
    Body body = path.isClosed ? Revolved(outline, path) : SweptAlongArc(outline, path, context);
    body.mergeCoplanarEntities(false, true);
    return body;
}

bool IsBareLine(const Outline& outline)
{
    // The bulges have to be looked at too, because a circle split into two halves also has two
    // corners. It must not be taken for a line.
    return outline.count == 2 && std::ranges::all_of(outline.edges, [](const PolygonVertexData* edge) {
               return !edge || (edge->type == PolygonVertexData::kArcByBulge && edge->bulge == 0.0);
           });
}

Body Sliver(const Outline& line, const KvGeVector3d& extrusion)
{
    // A line encloses no area, so it is widened into a narrow rectangle before it is extruded.
    const double width = kSliverWidthFactor * gZelxEpsLength;
    KvGeVector3d along = line.points[1] - line.points[0];
    // A line shorter than the width is stretched, and one of no length gets a direction across the
    // extrusion, so that normal() below has something to work with.
    if (along.length() < width)
        along = (along.isZeroLength() ? extrusion.perpVector() : along.normal()) * width;
    // The narrow side is square both to the line and to the extrusion, which gives a plate that
    // stands along the path.
    const KvGeVector3d across = extrusion.normal().crossProduct(along.normal()).normal() * width;

    const KvGePoint3d start = line.points[0];
    const Polykern::Point3d corners[] = {start, start + along, start + along + across, start + across};
    return Body::extrusion(corners, nullptr, std::size(corners), line.normal, extrusion);
}

Body AlongLine(const Outline& outline, const KvGeVector3d& extrusion, int context)
{
    // CreateCircleBodyData leaves a circle whole only if it is square to the path, so one corner
    // and a parallel normal belong together.
    if (outline.count == 1 && extrusion.isParallelTo(outline.normal, ZeltGe::g_eps.GetTol())) {
        const PolygonVertexData* rim = outline.edges.front();
        if (!rim)
            return Body();
        return Body::cylinder({rim->circle.center(), extrusion}, outline.normal, rim->circle.radius,
                              ChordCount(rim->circle, context));
    }
    if (IsBareLine(outline))
        return Sliver(outline, extrusion);
    return Body::extrusion(outline.points.data(), outline.edges.data(), outline.count, outline.normal,
                           extrusion);
}

} // namespace

bool ZelxProfileCtrl::MakeBody(Body& body)
{
    // A path that is too short leaves body and profile untouched.
    if (!IsFinite(m_Path) || m_Path.GetLength() < gZelxEpsLength)
        return false;

    // OnPath places corners without the turn, so the drawn profile itself has to be turned before
    // any outline is taken from it.
    RotateProfile(m_dRotation, m_ptRotation);
    body.init(true);
    bool succeeded = true;
    for (int profile = 0; profile < std::ssize(m_Profile); ++profile) {
        Body solid;
        // A contour that yields no solid is passed over and does not make the result false. Only a
        // failed union or subtraction does, so true can also come with an empty body.
        if (!MakeContourBody(profile, kOuterContour, solid))
            continue;
        // The holes are cut before the solid joins the others, so a hole cannot cut into the solid
        // of another profile.
        succeeded &= SubtractHoles(profile, solid);
        succeeded &= Attempt([&] { body += solid; });
    }
    return succeeded;
}

bool ZelxProfileCtrl::SubtractHoles(int profile, Body& body) const
{
    bool succeeded = true;
    for (int hole = 0; hole < std::ssize(m_Profile[profile].GetHoles()); ++hole) {
        Body tool;
        if (MakeContourBody(profile, hole, tool))
            succeeded &= Attempt([&] { body -= tool; });
    }
    return succeeded;
}

bool ZelxProfileCtrl::MakeContourBody(int profile, int hole, Body& body) const
{
    BodyData data;
    return CreateBodyData(data, profile, hole) && makeBody(data, m_Path, body);
}

bool ZelxProfileCtrl::makeBody(const BodyData& data, const ZelxASingleSegment3d& path, Body& body) const
{
    return FalseOnThrow([&] {
        const Outline outline(data);
        const std::optional<CurvedPath> curve = AsCurvedPath(path, m_nLevel);
        // The arc decides first; whatever AsCurvedPath refuses is extruded along the straight
        // vector of the path.
        body = curve ? AlongCurve(outline, *curve, m_nLevel) : AlongLine(outline, path.AsVector(), m_nLevel);
        return body.isValid();
    });
}
