#include "detail/ResultFacesByPlane.h"

#include "detail/EdgeLoop.h"
#include "detail/ResultFaces.h"
#include "detail/Topology.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <span>
#include <tuple>

namespace Polykern {
namespace {

/// How many faces are looked up in their planes by a walk of the result before its faces are filed: filing
/// costs some walks, and most booleans look up a few.
constexpr int kWalksBeforeFiling = 16;

/// How many points the faces of one plane are tried for one by one before their boxes are sorted.
constexpr int kTriesBeforeFiling = 8;

/// Ends the runs of the groups in a key of faces found, before the places of loose faces.
constexpr int kEndOfRuns = -1;

/// Relative to the size of a face's coordinates, how much wider than its corners' box a point brought onto
/// its plane may lie and still be tried: many orders wider than what rounding moves a corner in the
/// plane's frame.
constexpr double kRoundingMargin = 1e-9;

/// How far back along the axis of a plane, from a point, the boxes that may hold it are sought: the breadth
/// of the widest box would do, were it not for the margins and the rounding of the point brought onto the
/// plane; twice that and one more leave room for both, as each box found is measured again.
double reachSoughtBack(double widest)
{
    return 2.0 * widest + 1.0;
}

/// A normal's coordinates to the bit, which key the faces that share it.
std::array<std::uint64_t, 3> bitsOf(const Vector3d& normal)
{
    return {std::bit_cast<std::uint64_t>(normal.x), std::bit_cast<std::uint64_t>(normal.y),
            std::bit_cast<std::uint64_t>(normal.z)};
}

/// Whether `candidate` lies in the plane through `point` with the normal `normal`, as `facesInPlaneOf`
/// tells it.
bool isInPlane(const Face& candidate, const Vector3d& normal, const Point3d& point, double tolerance)
{
    return candidate.plane().normal % normal > kCosineOfParallel &&
           std::abs(candidate.plane().signedDistanceTo(point)) <= tolerance;
}

} // namespace

int ResultFacesByPlane::inPlaneOf(const Face& face)
{
    if (++m_lookups <= kWalksBeforeFiling) {
        m_inPlane.push_back({facesInPlaneOf(m_result, face), 0, std::nullopt});
        return static_cast<int>(m_inPlane.size()) - 1;
    }
    if (m_lookups == kWalksBeforeFiling + 1)
        fileFaces();
    const Vector3d& normal = face.plane().normal;
    const Point3d& point = face.edgeLoop()->point();
    m_runs.clear();
    for (const int group : groupsFacing(normal))
        addRunInPlaneOf(group, point);
    m_runs.push_back(kEndOfRuns);
    for (const int place : m_looseFaces) {
        if (isInPlane(*m_faces[place], normal, point, m_tolerance))
            m_runs.push_back(place);
    }
    return numberOfFaces();
}

/// Sorting the faces by their normals' bits and then their constants gives each group its run of them.
void ResultFacesByPlane::fileFaces()
{
    m_tolerance = Topology::of(m_result).tolerance();
    struct Filed
    {
        std::array<std::uint64_t, 3> normal;
        double constant;
        int place;
    };
    std::vector<Filed> filed;
    filed.reserve(static_cast<std::size_t>(m_result.faceCount()));
    int place = 0;
    for (const Face* face = m_result.faceList(); face; face = face->next(), ++place) {
        m_faces.push_back(face);
        const Plane& plane = face->plane();
        if (std::isnan(plane.constant)) {
            m_looseFaces.push_back(place);
            continue;
        }
        filed.push_back({bitsOf(plane.normal), plane.constant, place});
    }
    std::ranges::sort(filed, [](const Filed& one, const Filed& other) {
        return std::tie(one.normal, one.constant, one.place) <
               std::tie(other.normal, other.constant, other.place);
    });
    m_byConstant.reserve(filed.size());
    for (std::size_t entry = 0; entry < filed.size(); ++entry) {
        const int index = static_cast<int>(entry);
        if (entry == 0 || filed[entry].normal != filed[entry - 1].normal)
            m_groups.push_back({m_faces[filed[entry].place]->plane().normal, index, index});
        m_byConstant.emplace_back(filed[entry].constant, filed[entry].place);
        m_groups.back().end = index + 1;
    }
}

std::span<const std::pair<double, int>> ResultFacesByPlane::byConstantOf(const SameNormal& group) const
{
    return std::span(m_byConstant).subspan(group.first, group.end - group.first);
}

/// Faces that held far holes often share their normal, as the tops of bosses do.
const std::vector<int>& ResultFacesByPlane::groupsFacing(const Vector3d& normal)
{
    const auto [entry, isNew] = m_groupsFacing.try_emplace(bitsOf(normal));
    if (isNew) {
        for (int group = 0; group < std::ssize(m_groups); ++group) {
            if (m_groups[group].normal % normal > kCosineOfParallel)
                entry->second.push_back(group);
        }
    }
    return entry->second;
}

/// The distance from a point to a plane of the group is the sum of the point's distance along the normal and
/// the plane's constant, which grows with the constant: those within the tolerance make one run, which
/// `m_runs` gets as the group's number and the run's first and end places in it.
void ResultFacesByPlane::addRunInPlaneOf(int group, const Point3d& point)
{
    const std::span<const std::pair<double, int>> byConstant = byConstantOf(m_groups[group]);
    const double along = m_groups[group].normal % point.asVector();
    const double tolerance = m_tolerance;
    const auto isBelow = [along, tolerance](const std::pair<double, int>& entry) {
        return along + entry.first < -tolerance;
    };
    const auto isWithin = [along, tolerance](const std::pair<double, int>& entry) {
        return along + entry.first <= tolerance;
    };
    const auto first = std::ranges::partition_point(byConstant, isBelow);
    const auto end = std::partition_point(first, byConstant.end(), isWithin);
    if (first == end)
        return;
    m_runs.push_back(group);
    m_runs.push_back(static_cast<int>(first - byConstant.begin()));
    m_runs.push_back(static_cast<int>(end - byConstant.begin()));
}

/// Faces found from the same runs are the same faces, and get the number that they got first. The runs end
/// with the places of the loose faces found.
int ResultFacesByPlane::numberOfFaces()
{
    const auto known = m_numberOfRuns.find(m_runs);
    if (known != m_numberOfRuns.end())
        return known->second;
    std::vector<int> places;
    std::size_t next = 0;
    for (; m_runs[next] != kEndOfRuns; next += 3) {
        const std::span<const std::pair<double, int>> byConstant = byConstantOf(m_groups[m_runs[next]]);
        for (int run = m_runs[next + 1]; run < m_runs[next + 2]; ++run)
            places.push_back(byConstant[run].second);
    }
    places.insert(places.end(), m_runs.begin() + static_cast<std::ptrdiff_t>(next) + 1, m_runs.end());
    std::ranges::sort(places);
    std::vector<const Face*> faces;
    faces.reserve(places.size());
    for (const int place : places)
        faces.push_back(m_faces[place]);
    const int number = static_cast<int>(m_inPlane.size());
    m_inPlane.push_back({std::move(faces), 0, std::nullopt});
    m_numberOfRuns.emplace(m_runs, number);
    return number;
}

const Face* ResultFacesByPlane::firstHolding(int inPlane, const Point3d& point)
{
    FacesInPlane& faces = m_inPlane[inPlane];
    if (!faces.byPlace && ++faces.tries > kTriesBeforeFiling)
        faces.byPlace = fileByPlace(faces.faces);
    return faces.byPlace ? firstFiledHolding(*faces.byPlace, faces, point) : firstHoldingOf(faces, point);
}

const Face* ResultFacesByPlane::firstHoldingOf(const FacesInPlane& inPlane, const Point3d& point)
{
    for (const Face* face : inPlane.faces) {
        if (mayHold(holdingBoxOf(*face), face->plane().project(point)) && face->contains(point))
            return face;
    }
    return nullptr;
}

/// A point comes onto faces that share their plane to the bit at one place, so the boxes that may hold it
/// begin no further along the axis than it, nor so far back that the widest would end before it. Those
/// that hold it are tried in the faces' order.
const Face* ResultFacesByPlane::firstFiledHolding(const std::vector<SamePlane>& planes,
                                                  const FacesInPlane& inPlane, const Point3d& point)
{
    m_candidates.clear();
    for (const SamePlane& plane : planes) {
        const Point3d onPlane = plane.face->plane().project(point);
        const double at = std::array{onPlane.x, onPlane.y, onPlane.z}[plane.axis];
        const double from = at - reachSoughtBack(plane.widest);
        const auto isBefore = [from](const std::pair<double, int>& entry) { return entry.first < from; };
        for (auto entry = std::ranges::partition_point(plane.byLowEnd, isBefore);
             entry != plane.byLowEnd.end() && entry->first <= at; ++entry) {
            if (mayHold(holdingBoxOf(*inPlane.faces[entry->second]), onPlane))
                m_candidates.push_back(entry->second);
        }
    }
    std::ranges::sort(m_candidates);
    for (const int place : m_candidates) {
        if (inPlane.faces[place]->contains(point))
            return inPlane.faces[place];
    }
    return nullptr;
}

/// The axis where the plane spreads most is the one that its normal is least along.
std::vector<ResultFacesByPlane::SamePlane>
ResultFacesByPlane::fileByPlace(const std::vector<const Face*>& faces)
{
    std::vector<SamePlane> planes;
    std::map<std::array<std::uint64_t, 4>, std::size_t> planeOfBits;
    for (int place = 0; place < std::ssize(faces); ++place) {
        const Face& face = *faces[place];
        const Plane& plane = face.plane();
        const std::array<std::uint64_t, 3> normal = bitsOf(plane.normal);
        const std::array key{normal[0], normal[1], normal[2], std::bit_cast<std::uint64_t>(plane.constant)};
        const auto [entry, isNew] = planeOfBits.try_emplace(key, planes.size());
        if (isNew) {
            const std::array along{std::abs(plane.normal.x), std::abs(plane.normal.y),
                                   std::abs(plane.normal.z)};
            const auto axis = static_cast<std::size_t>(std::ranges::min_element(along) - along.begin());
            planes.push_back({&face, axis, 0.0, {}});
        }
        SamePlane& same = planes[entry->second];
        const HoldingBox& box = holdingBoxOf(face);
        same.widest = std::max(same.widest, box.high[same.axis] - box.low[same.axis]);
        same.byLowEnd.emplace_back(box.low[same.axis], place);
    }
    for (SamePlane& plane : planes)
        std::ranges::sort(plane.byLowEnd);
    return planes;
}

/// A corner that is not a number leaves the box open on every side, so that the face is always tried.
const ResultFacesByPlane::HoldingBox& ResultFacesByPlane::holdingBoxOf(const Face& face)
{
    const int index = Topology::indexOf(&face);
    if (index >= std::ssize(m_boxes))
        m_boxes.resize(index + 1);
    std::optional<HoldingBox>& box = m_boxes[index];
    if (box)
        return *box;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    HoldingBox corners{{kInfinity, kInfinity, kInfinity}, {-kInfinity, -kInfinity, -kInfinity}};
    double farthest = 0.0; // of the corners from the plane
    bool isEachANumber = true;
    for (const Edge* edge : EdgeLoop(face)) {
        const Point3d& corner = edge->point();
        const std::array<double, 3> at{corner.x, corner.y, corner.z};
        for (std::size_t axis = 0; axis < at.size(); ++axis) {
            isEachANumber = isEachANumber && !std::isnan(at[axis]);
            corners.low[axis] = std::min(corners.low[axis], at[axis]);
            corners.high[axis] = std::max(corners.high[axis], at[axis]);
        }
        farthest = std::max(farthest, std::abs(face.plane().signedDistanceTo(corner)));
    }
    if (!isEachANumber)
        return box.emplace(
            HoldingBox{{-kInfinity, -kInfinity, -kInfinity}, {kInfinity, kInfinity, kInfinity}});
    double size = 1.0;
    for (std::size_t axis = 0; axis < corners.low.size(); ++axis)
        size = std::max({size, std::abs(corners.low[axis]), std::abs(corners.high[axis])});
    const double margin = farthest + kRoundingMargin * size;
    for (std::size_t axis = 0; axis < corners.low.size(); ++axis) {
        corners.low[axis] -= margin;
        corners.high[axis] += margin;
    }
    return box.emplace(corners);
}

/// `Face::contains` winds the face's loop round the point brought onto its plane, `onPlane`.
bool ResultFacesByPlane::mayHold(const HoldingBox& box, const Point3d& onPlane)
{
    const std::array<double, 3> at{onPlane.x, onPlane.y, onPlane.z};
    for (std::size_t axis = 0; axis < at.size(); ++axis) {
        if (!(at[axis] >= box.low[axis] && at[axis] <= box.high[axis]))
            return false;
    }
    return true;
}

} // namespace Polykern
