// Taking over the bridges of the face that a face continues, and finding the contours that it kept.

#include "bridging/BridgeBuilder.h"
#include "bridging/Measures.h"
#include "detail/SameBits.h"

#include <algorithm>

namespace Polykern::bridging {
namespace {

/// A face that continues a recorded one and has more contours than this besides bridges them afresh: the
/// pairs with a new contour are all searched.
constexpr std::size_t kMostAddedContours = 16;

} // namespace

bool BridgeBuilder::runAfter(const BridgeRecord& record, const std::vector<KeptContour>& kept)
{
    if (m_hasLone || m_borderRuns.empty())
        return false;
    placeContours(record, kept);
    m_filing = Filing::contoursLater;
    m_isKeptMade.reserve(m_contours.size());
    const bool isPlanned = planAfter(keptBridges(record, kept));
    if (isPlanned && connectPlanned()) {
        m_takenOverCount =
            static_cast<std::size_t>(std::count(m_isKeptMade.begin(), m_isKeptMade.end(), true));
        return true;
    }
    if (isPlanned)
        takeOutBridges();
    forgetBridges();
    return false;
}

void BridgeBuilder::placeContours(const BridgeRecord& record, const std::vector<KeptContour>& kept)
{
    m_recordContourOf.assign(m_contours.size(), kNoContour);
    for (int recordContour = 0; recordContour < std::ssize(kept); ++recordContour) {
        const KeptContour& place = kept[recordContour];
        m_recordContourOf[place.contour] = recordContour;
        if (place.rotation != 0) {
            flatten(place.contour);
            continue;
        }
        Contour& contour = m_contours[place.contour];
        const BridgeRecord::ContourMeasures& measures = record.contourMeasures[recordContour];
        contour.center = measures.center;
        contour.radius = measures.radius;
        contour.reach = measures.reach;
    }
    m_newContours.clear();
    for (int contour = 0; contour < std::ssize(m_contours); ++contour) {
        if (!isKept(contour)) {
            m_newContours.push_back(contour);
            flatten(contour);
        }
    }
}

std::vector<BridgeBuilder::Candidate> BridgeBuilder::keptBridges(const BridgeRecord& record,
                                                                 const std::vector<KeptContour>& kept)
{
    const auto placeOf = [&](int recordCorner, int recordContour) {
        const KeptContour& place = kept[recordContour];
        const Contour& own = m_contours[place.contour];
        const int count = own.endCorner - own.firstCorner;
        const int corner =
            own.firstCorner + (recordCorner - record.firstCornerOf(recordContour) + place.rotation) % count;
        flattenCorner(corner);
        return std::pair(corner, place.contour);
    };
    std::vector<Candidate> bridges;
    bridges.reserve(record.bridges.size());
    for (std::size_t bridge = 0; bridge < record.bridges.size(); ++bridge) {
        const auto [recordFrom, recordTo] = record.bridges[bridge];
        const auto [recordFromContour, recordToContour] = record.bridgeContours[bridge];
        auto [from, fromContour] = placeOf(recordFrom, recordFromContour);
        auto [to, toContour] = placeOf(recordTo, recordToContour);
        if (fromContour > toContour) {
            std::swap(from, to);
            std::swap(fromContour, toContour);
        }
        const double lengthSquared = (m_flatPoints[to] - m_flatPoints[from]).lengthSquared();
        bridges.push_back(candidateBetween(from, to, stepsOf(lengthSquared), fromContour, toContour));
    }
    return bridges;
}

bool BridgeBuilder::planAfter(const std::vector<Candidate>& kept)
{
    DisjointSets joined(m_contours.size());
    for (const Candidate& bridge : kept)
        planKept(bridge, joined);
    // The new contours seldom lie farther from their nearest ones than twice the longest kept bridge,
    // so the bounds beyond that wait behind a marker.
    const double markerSteps = 2.0 * stepsOfLongest(kept);
    const auto forEachOpenBound = [this](const auto& visit) {
        forEachOpenPair([&](int from, int to) { visit(boundOf(from, to)); });
    };
    Queue queue(std::greater<>(), boundsWithin(forEachOpenBound, markerSteps));
    while (m_made.size() + 1 < m_contours.size()) {
        if (queue.empty())
            return false;
        const Candidate candidate = queue.top();
        queue.pop();
        if (candidate.kind == Kind::marker) {
            pushBoundsBeyond(forEachOpenBound, markerSteps, queue);
            continue;
        }
        const int fromGroup = joined.find(candidate.fromContour);
        const int toGroup = joined.find(candidate.toContour);
        if (fromGroup == toGroup)
            continue;
        if (candidate.kind == Kind::bridge &&
            !isBlocked(m_flatPoints[candidate.from], m_flatPoints[candidate.to])) {
            joined.join(fromGroup, toGroup);
            takeBridge(candidate);
            m_isKeptMade.push_back(false);
        } else if (const std::optional<Candidate> next = shortestAfterFlattening(candidate)) {
            queue.push(*next);
        }
    }
    return true;
}

void BridgeBuilder::planKept(const Candidate& bridge, DisjointSets& joined)
{
    if (isBlockedAfter(bridge)) {
        m_droppedCorners.insert(m_droppedCorners.end(), {bridge.from, bridge.to});
        return;
    }
    joined.join(bridge.fromContour, bridge.toContour);
    takeBridge(bridge);
    m_isKeptMade.push_back(true);
}

double BridgeBuilder::stepsOfLongest(const std::vector<Candidate>& bridges)
{
    if (bridges.empty())
        return std::numeric_limits<double>::infinity();
    return std::max_element(bridges.begin(), bridges.end(), isFewerSteps)->steps;
}

bool BridgeBuilder::isBlockedAfter(const Candidate& bridge)
{
    return isBlockedByNewContours(m_flatPoints[bridge.from], m_flatPoints[bridge.to]);
}

std::optional<BridgeBuilder::Candidate> BridgeBuilder::shortestAfterFlattening(const Candidate& previous)
{
    makeFlat(previous.fromContour);
    makeFlat(previous.toContour);
    return shortestAfter(previous);
}

template <class Visitor>
void BridgeBuilder::forEachOpenPair(Visitor visit) const
{
    for (const int open : m_newContours) {
        for (int other = 0; other < std::ssize(m_contours); ++other) {
            if (other != open && (isKept(other) || other > open))
                visit(std::min(open, other), std::max(open, other));
        }
    }
}

bool BridgeBuilder::connectPlanned()
{
    std::sort(m_droppedCorners.begin(), m_droppedCorners.end());
    // Where a kept bridge is left out, another may be the first at its corners where it was not before.
    const auto isMetByDropped = [&](int corner) {
        return std::binary_search(m_droppedCorners.begin(), m_droppedCorners.end(), corner);
    };
    for (std::size_t bridge = 0; bridge < m_made.size(); ++bridge) {
        const auto [from, to] = m_made[bridge];
        const bool isKept = m_isKeptMade[bridge];
        Edge* fromSlot = plannedSlot(from, to, isKept && !isMetByDropped(from));
        Edge* toSlot = plannedSlot(to, from, isKept && !isMetByDropped(to));
        if (!fromSlot || !toSlot)
            return false;
        connectCorners(m_topology, fromSlot, toSlot, true);
    }
    return true;
}

Edge* BridgeBuilder::plannedSlot(int corner, int other, bool isKeptInOrder) const
{
    Edge* edge = m_edges[corner];
    if (isKeptInOrder && !edge->prev()->isBridge())
        return edge;
    return slotTowards(edge, m_edges[other]->point(), m_normal);
}

namespace {

/// The record's contours by their first corners, or nothing where two contours begin at the same point.
std::optional<PointsByBits> firstCornersOf(const BridgeRecord& record)
{
    PointsByBits firstCorners(record.contourEnds.size());
    for (int contour = 0; contour < std::ssize(record.contourEnds); ++contour) {
        if (!firstCorners.file(record.corners[record.firstCornerOf(contour)], contour))
            return std::nullopt;
    }
    return firstCorners;
}

/// Whether `points`, from place `rotation` on and round, are the corners of contour `contour` of the
/// record, to the bit.
bool isRecordedContour(std::span<const Point3d> points, std::size_t rotation, const BridgeRecord& record,
                       int contour)
{
    const std::span<const Point3d> recorded =
        record.corners.values().subspan(record.firstCornerOf(contour), record.cornerCountOf(contour));
    if (recorded.size() != points.size())
        return false;
    const std::size_t fromRotation = points.size() - rotation;
    return isSameBits(points.subspan(rotation), recorded.first(fromRotation)) &&
           isSameBits(points.first(rotation), recorded.subspan(fromRotation));
}

/// Whether a face of `contourCount` contours may keep the contours of `record`: all of them, and a few
/// more at most.
bool mayKeep(const BridgeRecord& record, std::size_t contourCount)
{
    const std::size_t count = record.contourEnds.size();
    return contourCount >= count && contourCount <= count + kMostAddedContours;
}

/// The contours from `firstUntouched` on that begin at the half-edge at which a contour of `record`
/// began, where the record was made in `topology`: on the caller's word, they are those contours still.
/// `firstCorners` are the record's.
UntouchedContours untouchedContours(const Topology& topology, const BridgeRecord& record,
                                    const PointsByBits& firstCorners, const std::vector<Edge*>& contours,
                                    std::size_t firstUntouched)
{
    UntouchedContours untouched;
    if (firstUntouched >= contours.size() || !record.cornerEdges ||
        record.topologySerial != topology.serial())
        return untouched;
    untouched.record = &record;
    untouched.recordContours.assign(contours.size(), kNoContour);
    for (std::size_t contour = firstUntouched; contour < contours.size(); ++contour) {
        const Edge* first = contours[contour];
        const int recordContour = firstCorners.find(first->point());
        if (recordContour != PointsByBits::kNone &&
            record.cornerEdges[record.firstCornerOf(recordContour)] == first)
            untouched.recordContours[contour] = recordContour;
    }
    return untouched;
}

/// Where the builder has each contour of the record, each found by its first corner, whose contours
/// `firstCorners` holds. A contour that `untouched` names is the record's from its first corner on, as
/// a search of its corners would find. Nothing unless the builder has them all, to the bit.
std::optional<std::vector<KeptContour>> findKept(const BridgeRecord& record, const PointsByBits& firstCorners,
                                                 const BridgeBuilder& builder,
                                                 const UntouchedContours& untouched)
{
    std::vector<KeptContour> kept(record.contourEnds.size(), {kNoContour, 0});
    std::size_t found = 0;
    for (int contour = 0; contour < builder.contourCount(); ++contour) {
        const int untouchedContour = untouched.recordContourOf(contour);
        if (untouchedContour != kNoContour) {
            KeptContour& place = kept[untouchedContour];
            if (place.contour == kNoContour) {
                place = {contour, 0};
                ++found;
            }
            continue;
        }
        const std::span<const Point3d> points = builder.pointsOf(contour);
        for (std::size_t rotation = 0; rotation < points.size(); ++rotation) {
            const int recordContour = firstCorners.find(points[rotation]);
            if (recordContour != PointsByBits::kNone) {
                KeptContour& place = kept[recordContour];
                if (place.contour == kNoContour &&
                    isRecordedContour(points, rotation, record, recordContour)) {
                    place = {contour, static_cast<int>(rotation)};
                    ++found;
                }
                break;
            }
        }
    }
    if (found < kept.size())
        return std::nullopt;
    return kept;
}

} // namespace

/// Bridges the contours, taking over what `earlier` records where it can.
Bridging bridgeAll(Topology& topology, const Face& face, const std::vector<Edge*>& contours,
                   const BridgeRecord* earlier, std::size_t firstUntouched)
{
    std::optional<PointsByBits> firstCorners;
    if (earlier && isSameBits(earlier->plane, face.plane()) && mayKeep(*earlier, contours.size()))
        firstCorners = firstCornersOf(*earlier);
    UntouchedContours untouched;
    if (firstCorners)
        untouched = untouchedContours(topology, *earlier, *firstCorners, contours, firstUntouched);
    BridgeBuilder builder(topology, face, contours, untouched);
    std::optional<std::vector<KeptContour>> kept;
    if (firstCorners)
        kept = findKept(*earlier, *firstCorners, builder, untouched);
    if (kept)
        builder.takeAreas(*earlier, *kept);
    builder.measureAreas(face);
    Edge* outline = contours[builder.largestContour()];
    if (!kept || !builder.runAfter(*earlier, *kept))
        builder.run();
    return {outline, std::move(builder).record(face.plane())};
}

} // namespace Polykern::bridging
