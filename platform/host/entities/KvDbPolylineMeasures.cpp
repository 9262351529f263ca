#include "KvDbPolyline.h"

#include "KvGeAngles.h"
#include "detail/BoxTree.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <variant>

namespace {

/// How far a parameter, or a distance relative to the length, may lie beyond an end by rounding.
constexpr double kSlack = 1e-10;

/// The points found so far, each farther than the host's tolerance from all earlier ones. They are filed
/// in cells twice as wide as the tolerance, so that a point is compared only with those in its own cell
/// and in the cells round it.
class DistinctPoints
{
public:
    explicit DistinctPoints(double tolerance) : m_tolerance(tolerance)
    {
        m_cellSize = tolerance > 0.0 ? 2.0 * tolerance : 1.0;
    }

    void add(const KvGePoint3d& point)
    {
        if (!std::isfinite(m_tolerance)) {
            if (!m_points.contains(point))
                m_points.append(point);
            return;
        }
        const std::optional<Cell> cell = cellOf(point);
        if (cell && isNear(*cell, point))
            return;
        if (cell)
            m_cells[*cell].push_back(m_points.length());
        m_points.append(point);
    }

    const KvArray<KvGePoint3d>& points() const { return m_points; }

private:
    using Cell = std::array<double, 3>;

    /// None for a point that is not finite, which is equal to no point.
    std::optional<Cell> cellOf(const KvGePoint3d& point) const
    {
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
            return std::nullopt;
        return Cell{std::floor(point.x / m_cellSize), std::floor(point.y / m_cellSize),
                    std::floor(point.z / m_cellSize)};
    }

    bool isNear(const Cell& cell, const KvGePoint3d& point) const
    {
        constexpr double kSteps[] = {-1.0, 0.0, 1.0};
        for (const double x : kSteps) {
            for (const double y : kSteps) {
                for (const double z : kSteps) {
                    const auto neighbour = m_cells.find({cell[0] + x, cell[1] + y, cell[2] + z});
                    if (neighbour == m_cells.end())
                        continue;
                    for (const int index : neighbour->second) {
                        if (m_points[index] == point)
                            return true;
                    }
                }
            }
        }
        return false;
    }

    double m_tolerance;
    double m_cellSize;
    std::map<Cell, std::vector<int>> m_cells;
    KvArray<KvGePoint3d> m_points;
};

void AppendMeetings(const KvGeLineSeg3d& line, const KvGeLineSeg3d& other, DistinctPoints& points)
{
    if (KvGePoint3d point; line.intersectWith(other, point))
        points.add(point);
}

template <class Curve>
void AppendMeetings(const KvGeCircArc3d& arc, const Curve& other, DistinctPoints& points)
{
    int count = 0;
    KvGePoint3d hits[2];
    arc.intersectWith(other, count, hits[0], hits[1]);
    for (int hit = 0; hit < count; ++hit)
        points.add(hits[hit]);
}

void AppendMeetings(const KvGeLineSeg3d& line, const KvGeCircArc3d& arc, DistinctPoints& points)
{
    AppendMeetings(arc, line, points);
}

using Curve = std::variant<KvGeLineSeg3d, KvGeCircArc3d>;

/// Each segment that has a length, as a 3D line or arc.
std::vector<Curve> CurvesOf(const KvDbPolyline& polyline)
{
    std::vector<Curve> curves;
    for (unsigned int index = 0; index < polyline.numVerts(); ++index) {
        if (KvGeLineSeg3d line; polyline.getLineSegAt(index, line) == Kvad::eOk)
            curves.emplace_back(line);
        else if (KvGeCircArc3d arc; polyline.getArcSegAt(index, arc) == Kvad::eOk)
            curves.emplace_back(arc);
    }
    return curves;
}

/// How far beyond a curve a meeting with it may lie: twice the host's point tolerance.
double MeetingMargin()
{
    return 2.0 * KvGeContext::gTol.equalPoint();
}

/// The box round a line, widened by the margin of a meeting: a meeting lies within it.
SpaceBox BoxOf(const KvGeLineSeg3d& line)
{
    SpaceBox box;
    box.add(line.startPoint());
    box.add(line.endPoint());
    box.widen(MeetingMargin());
    return box;
}

/// Whether the arc passes through `angle`, which it passes through where that lies a whole number of turns
/// from an angle between its start and its end.
bool Passes(const KvGeCircArc3d& arc, double angle)
{
    return KvGe::normalizedAngle(angle - arc.startAng()) <= arc.endAng() - arc.startAng();
}

/// The box round an arc, widened as that of a line: its ends, and the points where it turns back along an
/// axis. A point of the arc computed from its centre and radius may lie off it by the rounding of numbers of
/// their size, so the box is widened by a share of that size as well.
SpaceBox BoxOf(const KvGeCircArc3d& arc)
{
    SpaceBox box;
    box.add(arc.startPoint());
    box.add(arc.endPoint());
    const KvGeVector3d along = arc.refVec();
    const KvGeVector3d across = arc.normal().crossProduct(along);
    const std::array<std::pair<double, double>, 3> axes{
        {{along.x, across.x}, {along.y, across.y}, {along.z, across.z}}};
    for (const auto& [alongAxis, acrossAxis] : axes) {
        // Along this axis the arc lies farthest out at this angle, and farthest back half a turn on.
        const double farthest = std::atan2(acrossAxis, alongAxis);
        for (const double turn : {farthest, farthest + KvGe::kPi}) {
            if (Passes(arc, turn))
                box.add(arc.evalPoint(turn));
        }
    }
    const double arcSize = arc.center().asVector().length() + arc.radius();
    box.widen(MeetingMargin() + SpaceBox::kRoundingShare * arcSize);
    return box;
}

SpaceBox BoxOf(const Curve& curve)
{
    return std::visit([](const auto& piece) { return BoxOf(piece); }, curve);
}

} // namespace

std::optional<KvDbPolyline::Place> KvDbPolyline::placeOf(double param) const
{
    const double lastParam = segmentCount();
    const bool isInRange = param >= -kSlack && param <= lastParam + kSlack;
    if (m_vertices.empty() || !isInRange)
        return std::nullopt;

    param = std::clamp(param, 0.0, lastParam);
    const double segment = std::max(0.0, std::min(std::floor(param), lastParam - 1.0));
    return Place{static_cast<unsigned int>(segment), param - segment};
}

Kvad::ErrorStatus KvDbPolyline::getStartPoint(KvGePoint3d& point) const
{
    return getPointAtParam(0.0, point);
}

Kvad::ErrorStatus KvDbPolyline::getEndPoint(KvGePoint3d& point) const
{
    return getPointAtParam(segmentCount(), point);
}

Kvad::ErrorStatus KvDbPolyline::getPointAtParam(double param, KvGePoint3d& point) const
{
    const std::optional<Place> place = placeOf(param);
    if (!place)
        return Kvad::eOutOfRange;
    point = m_plane.toWorld(segmentAt(place->segment).pointAt(place->fraction));
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbPolyline::getFirstDeriv(double param, KvGeVector3d& derivative) const
{
    const std::optional<Place> place = placeOf(param);
    if (!place)
        return Kvad::eOutOfRange;
    derivative = m_plane.toWorld(segmentAt(place->segment).derivativeAt(place->fraction));
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbPolyline::getDistAtParam(double param, double& distance) const
{
    const std::optional<Place> place = placeOf(param);
    if (!place)
        return Kvad::eOutOfRange;
    distance = 0.0;
    for (unsigned int index = 0; index < place->segment; ++index)
        distance += segmentAt(index).length();
    distance += place->fraction * segmentAt(place->segment).length();
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbPolyline::getParamAtDist(double distance, double& param) const
{
    if (m_vertices.empty() || !(distance >= -kSlack))
        return Kvad::eOutOfRange;

    double covered = 0.0;
    for (unsigned int index = 0; index < segmentCount(); ++index) {
        const double length = segmentAt(index).length();
        if (length > 0.0 && distance < covered + length) {
            param = index + std::max(0.0, distance - covered) / length;
            return Kvad::eOk;
        }
        covered += length;
    }
    if (distance > covered + kSlack * std::max(1.0, covered))
        return Kvad::eOutOfRange;
    param = segmentCount();
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbPolyline::getArea(double& area) const
{
    // The chord that closes an open chain ends at the pole, so it adds nothing.
    double signedArea = 0.0;
    for (unsigned int index = 0; index < segmentCount(); ++index)
        signedArea += segmentAt(index).areaAbout(m_vertices.front().point);
    area = std::abs(signedArea);
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbPolyline::getGeomExtents(KvDbExtents& extents) const
{
    if (m_vertices.empty())
        return Kvad::eNotApplicable;
    extents = KvDbExtents();
    extents.addPoint(m_plane.toWorld(m_vertices.front().point));
    for (unsigned int index = 0; index < segmentCount(); ++index)
        segmentAt(index).addTo(extents, m_plane);
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbPolyline::intersectWith(const KvDbPolyline& other, KvArray<KvGePoint3d>& points) const
{
    const std::vector<Curve> curves = CurvesOf(*this);
    const std::vector<Curve> otherCurves = CurvesOf(other);
    std::vector<SpaceBox> otherBoxes;
    otherBoxes.reserve(otherCurves.size());
    for (const Curve& otherCurve : otherCurves)
        otherBoxes.push_back(BoxOf(otherCurve));
    const BoxTree nearOther(std::move(otherBoxes));

    // Segment by segment, each with those of the other that come near it in their order.
    DistinctPoints found(KvGeContext::gTol.equalPoint());
    for (const Curve& curve : curves) {
        for (const int near : nearOther.near(BoxOf(curve))) {
            std::visit([&](const auto& one, const auto& another) { AppendMeetings(one, another, found); },
                       curve, otherCurves[near]);
        }
    }
    for (const KvGePoint3d& point : found.points())
        points.append(point);
    return Kvad::eOk;
}
