/*
 * Turns a contour of the profile into the corners and edge data from which the modeller builds a
 * solid. CreateBodyData picks the contour, puts each segment in place with OnPath and describes
 * arcs by their bulge. A contour of a single segment must be a circle and takes its own way
 * through CreateCircleBodyData. The result is one corner for a whole circle, two for a circle
 * split into halves, and otherwise one corner per segment; ProfileSolids.cpp chooses the kind of
 * solid by that count.
 */
#include "KvGeBulge.h"
#include "ZeltGeEpsilon.h"
#include "ZelxCircleApproxNum.h"
#include "ZelxCurveCtrl.h"
#include "ZelxProfileCtrl.h"

#include <algorithm>

using Polykern::PolygonVertexData;

namespace {

/// Null when there is no such contour.
const ZelxContour3d* FindContour(const ZelxComposedProfile3d& profiles, int profile, int hole)
{
    if (profile < 0 || profile >= std::ssize(profiles))
        return nullptr;
    // A negative hole number selects the outer contour, so this test has to come before the number
    // is used as an index.
    if (hole < 0)
        return &profiles[profile].GetContour();

    const std::vector<ZelxContour3d>& holes = profiles[profile].GetHoles();
    return hole < std::ssize(holes) ? &holes[hole] : nullptr;
}

bool MeasureArc(const ZelxASegment3d& arc, double& radius, double& sweep)
{
    return ZelxCurveCtrl::CanCreateCircle(arc.GetFirstPoint(), arc.GetCurveSecondPoint(),
                                          arc.GetCircleThirdPoint(), nullptr, &radius, nullptr, &sweep);
}

bool RunsClockwise(const ZelxASegment3d& arc, const KvGeVector3d& normal)
{
    const KvGeVector3d toSecond = arc.GetCurveSecondPoint() - arc.GetFirstPoint();
    const KvGeVector3d toThird = arc.GetCircleThirdPoint() - arc.GetFirstPoint();
    // The sense depends on the side from which the normal looks. For points (0,0), (1,1) and (2,0)
    // and a normal along +z, the cross product has z = 1*0 - 1*2 = -2, so the arc runs clockwise.
    return toSecond.crossProduct(toThird).dotProduct(normal) < 0.0;
}

/// The size of an arc is that which was `drawn`; its sense is that which it has when `placed`.
std::unique_ptr<PolygonVertexData> ArcData(const ZelxASegment3d& drawn, const ZelxASegment3d& placed,
                                           const KvGeVector3d& normal, int context)
{
    double radius = 0.0;
    double sweep = 0.0;
    // Null stands for a straight edge, so an arc that cannot be measured becomes its chord.
    if (placed.GetSegmentType() != ZeltGe::eArc || !MeasureArc(drawn, radius, sweep))
        return nullptr;

    const double bulge = KvGe::bulgeOfSweep(sweep);
    // The sign of the bulge carries the sense: negative is clockwise about the normal.
    return std::make_unique<PolygonVertexData>(PolygonVertexData::kArcByBulge,
                                               RunsClockwise(placed, normal) ? -bulge : bulge,
                                               ZelxCircleApproxNum(radius, sweep, context));
}

} // namespace

void ZelxProfileCtrl::BodyData::Init(int pointCount, const KvGeVector3d& polygonNormal)
{
    // Clearing first matters, since resize alone would keep old edge data in the entries that
    // remain.
    Clear();
    normal = polygonNormal;
    count = std::max(pointCount, 0);
    points.resize(count);
    vertexData.resize(count);
}

void ZelxProfileCtrl::BodyData::Clear()
{
    count = 0;
    points.clear();
    vertexData.clear();
}

bool ZelxProfileCtrl::CreateBodyData(BodyData& data, int profile, int hole) const
{
    const ZelxContour3d* contour = FindContour(m_Profile, profile, hole);
    // Without such a contour, data stays as it was; the failures further down leave it changed.
    if (!contour)
        return false;

    data.Clear();
    if (contour->empty())
        return false;
    if (contour->size() == 1) {
        return contour->front().GetSegmentType() == ZeltGe::eCircle &&
               CreateCircleBodyData(contour->front(), data.count, data.points, data.vertexData, data.normal);
    }

    data.Init(static_cast<int>(contour->size()), GetProfileNormal());
    for (int index = 0; index < data.count; ++index) {
        const ZelxASegment3d& drawn = (*contour)[index];
        const ZelxASegment3d placed = OnPath(drawn);
        data.points[index] = placed.GetFirstPoint();
        data.vertexData[index] = ArcData(drawn, placed, data.normal, m_nLevel);
    }
    return true;
}

bool ZelxProfileCtrl::CreateBodyData(int& count, KvGePoint3d*& points, PolygonVertexData**& vertexData) const
{
    BodyData data;
    // The plain arrays have no room for holes or a second profile, so such profiles are refused.
    if (m_Profile.size() != 1 || !m_Profile.front().GetHoles().empty() ||
        !CreateBodyData(data, 0, kOuterContour))
        return false;

    // Both arrays exist before any edge data is released, so a failed allocation leaks nothing and
    // leaves the arguments untouched.
    auto newPoints = std::make_unique<KvGePoint3d[]>(data.count);
    auto newVertexData = std::make_unique<PolygonVertexData*[]>(data.count);
    for (int index = 0; index < data.count; ++index) {
        newPoints[index] = data.points[index];
        newVertexData[index] = data.vertexData[index].release();
    }
    // From here on the caller owns both arrays and each object to which vertexData points. Entries
    // for straight edges are null.
    count = data.count;
    points = newPoints.release();
    vertexData = newVertexData.release();
    return true;
}

bool ZelxProfileCtrl::CreateCircleBodyData(ZelxASegment3d circle, int& count,
                                           std::vector<KvGePoint3d>& points, VertexDataList& vertexData,
                                           KvGeVector3d& normal) const
{
    if (circle.IsLineSegment())
        return false;

    circle = OnPath(circle);
    KvGeCircArc3d arc;
    if (!circle.GetCircArcSegment(arc, true))
        return false;

    const int chordCount = ZelxCircleApproxNum(arc.radius(), KvGe::kTwoPi, m_nLevel);
    const KvGePoint3d& start = circle.GetFirstPoint();
    normal = arc.normal();
    points.clear();
    vertexData.clear();
    const auto addCorner = [&](const KvGePoint3d& point, const PolygonVertexData& edge) {
        points.push_back(point);
        vertexData.push_back(std::make_unique<PolygonVertexData>(edge));
    };

    // A circle square to the path stays whole, with its start as the only corner. AlongLine makes
    // a cylinder of it, which needs this same parallel test to hold.
    if (normal.isParallelTo(m_Path.AsVector(), ZeltGe::g_eps.GetTol())) {
        const Polykern::Circle3d whole({arc.center(), normal}, arc.radius());
        addCorner(start, {PolygonVertexData::kArc3d, whole, chordCount});
    } else {
        const PolygonVertexData half(PolygonVertexData::kArcByBulge, KvGe::kHalfCircleBulge, chordCount);
        addCorner(start, half);
        // The second corner lies opposite the first: centre (0,0,0) and start (5,0,0) give
        // (-5,0,0). Two half circles close the outline.
        addCorner(arc.center() + (arc.center() - start), half);
    }
    count = static_cast<int>(points.size());
    return true;
}

ZelxASegment3d ZelxProfileCtrl::OnPath(ZelxASegment3d segment) const
{
    // The frame has to come before the offset, which is measured in the target space. The turn in
    // m_dRotation is not part of this; MakeBody works it into the drawn profile beforehand.
    segment.transformBy(m_mTransform);
    segment.Move(m_vOffset, true, true, true);
    return segment;
}
