// Taking in the contours of a face: their corners, their flat points and borders, and what is measured of
// each.

#include "bridging/BridgeBuilder.h"
#include "bridging/Measures.h"

#include <algorithm>

namespace Polykern::bridging {
namespace {

/// Below this many edges of its contours, a face's edges are searched one by one.
constexpr std::size_t kBordersWorthFiling = 64;

/// The edges of a contour are filed in runs of this many that follow each other, under the box of each run.
constexpr int kBordersPerRun = 16;

/// From this many contours on, a face keeps a record of its bridges for the next face that continues it.
constexpr std::size_t kContoursWorthRecording = 64;

} // namespace

BridgeBuilder::BridgeBuilder(Topology& topology, const Face& face, const std::vector<Edge*>& loops,
                             const UntouchedContours& untouched)
    : m_topology(topology), m_frame(face.plane(), Point3d()), m_normal(face.plane().normal)
{
    const std::size_t cornerCount = reserveRoom(loops, untouched);
    for (int contour = 0; contour < std::ssize(loops); ++contour)
        addContour(loops[contour], untouched.recordContourOf(contour), untouched.record);
    takePoints(cornerCount, untouched);
    m_flatPoints = UnsetRow<Point2d>(cornerCount);
    m_gaps = UnsetRow<double>(cornerCount);
    m_borders = UnsetRow<Obstacle>(cornerCount);
    if (m_borders.size() >= kBordersWorthFiling)
        makeRuns();
    m_made.reserve(m_contours.size());
    m_madeContours.reserve(m_contours.size());
    m_bridges.reserve(m_contours.size());
    m_isRecordable = m_contours.size() >= kContoursWorthRecording && !m_hasLone;
}

void BridgeBuilder::takeAreas(const BridgeRecord& record, const std::vector<KeptContour>& kept)
{
    for (int recordContour = 0; recordContour < std::ssize(kept); ++recordContour) {
        const KeptContour& place = kept[recordContour];
        if (place.rotation == 0)
            m_contours[place.contour].area = record.contourMeasures[recordContour].area;
    }
}

void BridgeBuilder::measureAreas(const Face& face)
{
    for (Contour& contour : m_contours) {
        if (!contour.area)
            contour.area = areaVector(m_edges[contour.firstCorner]) % face.plane().normal;
    }
}

int BridgeBuilder::largestContour() const
{
    int largest = 0;
    for (int contour = 1; contour < std::ssize(m_contours); ++contour) {
        if (*m_contours[contour].area > *m_contours[largest].area)
            largest = contour;
    }
    return largest;
}

std::span<const Point3d> BridgeBuilder::pointsOf(int contour) const
{
    const Contour& own = m_contours[contour];
    return m_points.values().subspan(own.firstCorner, own.endCorner - own.firstCorner);
}

std::shared_ptr<const BridgeRecord> BridgeBuilder::record(const Plane& plane) &&
{
    if (!m_isRecordable)
        return nullptr;
    auto record = std::make_shared<BridgeRecord>();
    record->plane = plane;
    record->corners = std::move(m_points);
    record->cornerEdges = std::move(m_edges);
    record->topologySerial = m_topology.serial();
    record->contourEnds.reserve(m_contours.size());
    record->contourMeasures.reserve(m_contours.size());
    for (const Contour& contour : m_contours) {
        record->contourEnds.push_back(contour.endCorner);
        record->contourMeasures.push_back({contour.center, contour.radius, contour.reach, *contour.area});
    }
    record->bridges = std::move(m_made);
    record->bridgeContours = std::move(m_madeContours);
    record->takenOverCount = m_takenOverCount;
    return record;
}

void BridgeBuilder::measureContours(BridgeRecord& record)
{
    const PlaneFrame frame(record.plane, Point3d());
    record.contourMeasures.clear();
    record.contourMeasures.reserve(record.contourEnds.size());
    std::vector<Point2d> flat;
    for (int contour = 0; contour < std::ssize(record.contourEnds); ++contour) {
        const std::span<const Point3d> corners =
            record.corners.values().subspan(record.firstCornerOf(contour), record.cornerCountOf(contour));
        flat.clear();
        Point2d sum;
        Vector3d doubledArea;
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            const Point3d& next = corners[corner + 1 < corners.size() ? corner + 1 : 0];
            flat.push_back(frame.flatten(corners[corner]));
            sum = sum + flat.back();
            doubledArea += (corners[corner] - corners.front()).cross(next - corners[corner]);
        }
        BridgeRecord::ContourMeasures& measures = record.contourMeasures.emplace_back();
        measures.center = sum * (1.0 / std::ssize(flat));
        double radiusSquared = 0.0;
        for (std::size_t corner = 0; corner < flat.size(); ++corner) {
            measures.reach.add(reachOf({flat[corner], flat[corner + 1 < flat.size() ? corner + 1 : 0]}));
            radiusSquared = std::max(radiusSquared, (flat[corner] - measures.center).lengthSquared());
        }
        measures.radius = std::sqrt(radiusSquared);
        measures.area = doubledArea / 2.0 % record.plane.normal;
    }
}

std::size_t BridgeBuilder::reserveRoom(const std::vector<Edge*>& loops, const UntouchedContours& untouched)
{
    std::size_t cornerCount = 0;
    for (int contour = 0; contour < std::ssize(loops); ++contour) {
        const int recordContour = untouched.recordContourOf(contour);
        if (recordContour != kNoContour)
            cornerCount += untouched.record->cornerCountOf(recordContour);
        else
            forEachEdgeOfLoop(loops[contour], [&](const Edge* /*edge*/) { ++cornerCount; });
    }
    m_edges = std::make_unique_for_overwrite<Edge*[]>(cornerCount);
    m_contours.reserve(loops.size());
    return cornerCount;
}

void BridgeBuilder::addContour(Edge* loop, int recordContour, const BridgeRecord* record)
{
    const int first = m_contours.empty() ? 0 : m_contours.back().endCorner;
    m_hasLone = m_hasLone || isLone(loop);
    int end = first;
    if (recordContour != kNoContour) {
        Edge* const* recorded = record->cornerEdges.get() + record->firstCornerOf(recordContour);
        end += record->cornerCountOf(recordContour);
        std::copy(recorded, recorded + (end - first), m_edges.get() + first);
    } else {
        forEachEdgeOfLoop(loop, [&](Edge* edge) {
            m_edges[end] = edge;
            ++end;
        });
    }
    Contour& contour = m_contours.emplace_back();
    contour.firstCorner = first;
    contour.endCorner = end;
}

void BridgeBuilder::takePoints(std::size_t cornerCount, const UntouchedContours& untouched)
{
    m_points = UnsetRow<Point3d>(cornerCount);
    for (int contour = 0; contour < std::ssize(m_contours); ++contour) {
        const int first = m_contours[contour].firstCorner;
        const int end = m_contours[contour].endCorner;
        const int recordContour = untouched.recordContourOf(contour);
        if (recordContour == kNoContour) {
            for (int corner = first; corner < end; ++corner)
                m_points[corner] = m_edges[corner]->point();
            continue;
        }
        const Point3d* recorded =
            untouched.record->corners.data() + untouched.record->firstCornerOf(recordContour);
        std::copy(recorded, recorded + (end - first), m_points.data() + first);
    }
}

void BridgeBuilder::makeRuns()
{
    for (Contour& contour : m_contours) {
        contour.firstRun = static_cast<int>(m_borderRuns.size());
        for (int run = contour.firstCorner; run < contour.endCorner; run += kBordersPerRun)
            m_borderRuns.emplace_back(run, std::min(run + kBordersPerRun, contour.endCorner));
    }
    m_runReaches.resize(m_borderRuns.size());
}

void BridgeBuilder::flattenAll()
{
    for (int contour = 0; contour < std::ssize(m_contours); ++contour)
        makeFlat(contour);
    m_filing = m_borderRuns.empty() ? Filing::none : Filing::runs;
    if (m_filing == Filing::runs)
        fileObstacles(m_runReaches);
}

void BridgeBuilder::makeFlat(int contour)
{
    if (!m_contours[contour].isFlat)
        flatten(contour);
}

void BridgeBuilder::flatten(int index)
{
    Contour& contour = m_contours[index];
    const int first = contour.firstCorner;
    const int end = contour.endCorner;
    Point2d sum;
    for (int corner = first; corner < end; ++corner) {
        flattenCorner(corner);
        sum = sum + m_flatPoints[corner];
    }
    const Point2d center = sum * (1.0 / (end - first));
    double radiusSquared = 0.0;
    for (int corner = first; corner < end; ++corner) {
        const int next = corner + 1 < end ? corner + 1 : first;
        m_borders[corner] = {m_flatPoints[corner], m_flatPoints[next]};
        radiusSquared = std::max(radiusSquared, (m_flatPoints[corner] - center).lengthSquared());
    }
    contour.center = center;
    contour.radius = std::sqrt(radiusSquared);
    contour.isFlat = true;
    if (!m_borderRuns.empty())
        measureReaches(contour);
}

void BridgeBuilder::measureReaches(Contour& contour)
{
    contour.reach = FlatBox();
    for (int run = contour.firstRun; run < contour.firstRun + runCountOf(contour); ++run) {
        const auto [firstBorder, endBorder] = m_borderRuns[run];
        FlatBox& reach = m_runReaches[run];
        reach = FlatBox();
        for (int border = firstBorder; border < endBorder; ++border)
            reach.add(reachOf(m_borders[border]));
        contour.reach.add(reach);
    }
}

int BridgeBuilder::runCountOf(const Contour& contour)
{
    return (contour.endCorner - contour.firstCorner + kBordersPerRun - 1) / kBordersPerRun;
}

} // namespace Polykern::bridging
