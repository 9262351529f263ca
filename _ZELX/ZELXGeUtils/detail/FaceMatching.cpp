#include "detail/FaceMatching.h"

#include "ListIndex.h"
#include "ZelxGeDoubleWithEps.h"
#include "detail/RunsOfNearValues.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <span>
#include <vector>

using Polykern::Edge;
using Polykern::Face;

namespace ZelxGe::detail {
namespace {

constexpr double kRelativeSizeTolerance = 0.001;
constexpr double kTurnTolerance = 1e-6;
/// How far the corners of two holes that count as one may lie apart.
constexpr double kHoleTolerance = 1.0;

/// Faces whose areas are chained by steps within the tolerance, in the order they were met, and the
/// smallest of their areas.
struct FaceGroup
{
    DoubleWithEps area;
    std::vector<const Face*> faces;
};

/// From the smallest area up; a face whose area is no number makes a group of its own, after all others.
using FaceGroups = std::vector<FaceGroup>;

/// One straight side of a face's contour, and the turn at its end.
struct FaceSignatureEntry
{
    KvGePoint3d start;
    DoubleWithEps length;
    DoubleWithEps turn;

    bool HasShapeOf(const FaceSignatureEntry& other) const
    {
        return length == other.length && turn == other.turn;
    }
};

using ContourSignature = std::vector<FaceSignatureEntry>;

/// Bridges are left out: equal faces need not be bridged to their holes alike.
struct FaceSignature
{
    KvGeVector3d normal;
    ContourSignature outline;
    std::vector<ContourSignature> holes;
};

/// A candidate transform, and how many were found before it.
struct Candidate
{
    KvGeMatrix3d transform;
    std::size_t order;
};

constexpr int kMatrixSize = 4;
constexpr int kMatrixEntries = kMatrixSize * kMatrixSize;

/// Entry by entry, row by row, the candidates are gathered into runs whose entries lie within the
/// single-precision epsilon of their neighbours'; each run of the last entry is one transform, the first
/// found of it. The transforms come in the order of their runs, and so in the order of their entries.
void AppendDistinct(std::span<Candidate> candidates, int entry, std::vector<KvGeMatrix3d>& distinct)
{
    if (entry == kMatrixEntries) {
        distinct.push_back(std::ranges::min(candidates, {}, &Candidate::order).transform);
        return;
    }
    const int row = entry / kMatrixSize;
    const int column = entry % kMatrixSize;
    ForEachRunOfNearValues(
        candidates, [&](const Candidate& candidate) { return candidate.transform(row, column); },
        [](double one, double other) { return std::abs(one - other) <= FLT_EPSILON; },
        [&](std::span<Candidate> run) { AppendDistinct(run, entry + 1, distinct); });
}

/// One transform of each run of candidates that agree in every entry, as `AppendDistinct` gathers them.
std::vector<KvGeMatrix3d> DistinctTransforms(std::vector<Candidate> candidates)
{
    std::vector<KvGeMatrix3d> distinct;
    AppendDistinct(candidates, 0, distinct);
    return distinct;
}

/// Whether the face is a facet of a curved surface: an edge of its loop is a seam between such facets. The
/// loop is walked in place, as most faces are facets and tell so by one of their first edges.
bool IsFacet(const Face& face)
{
    const Edge* first = face.edgeLoop();
    if (!first)
        return false;
    const Edge* edge = first;
    do {
        if (edge->isApprox())
            return true;
        edge = edge->next();
    } while (edge != first);
    return false;
}

/// Facets of curved surfaces are left out. Areas chained by steps within the tolerance make one group.
FaceGroups CollectFacesByArea(const ZeltGe::MultiBody& multiBody)
{
    struct MetFace
    {
        double area;
        std::size_t order;
        const Face* face;
    };
    std::vector<MetFace> met;
    for (const ZeltGe::Body& body : multiBody.Bodies()) {
        for (const Face* face = body.PolykernBody().faceList(); face; face = face->next()) {
            if (!IsFacet(*face))
                met.push_back({face->area(), met.size(), face});
        }
    }

    const auto tolerantArea = [](double area) { return DoubleWithEps(area, kRelativeSizeTolerance, true); };
    FaceGroups groups;
    ForEachRunOfNearValues(
        std::span(met), &MetFace::area,
        [&](double one, double other) { return tolerantArea(one) == tolerantArea(other); },
        [&](std::span<MetFace> run) {
            FaceGroup& group = groups.emplace_back(FaceGroup{tolerantArea(run.front().area), {}});
            std::ranges::sort(run, {}, &MetFace::order);
            std::ranges::transform(run, std::back_inserter(group.faces), &MetFace::face);
        });
    return groups;
}

/// Whether the groups pair off in order, each pair with near smallest areas and as many faces.
bool HaveEqualGroups(const FaceGroups& one, const FaceGroups& other)
{
    return std::ranges::equal(one, other, [](const FaceGroup& group, const FaceGroup& otherGroup) {
        return group.area == otherGroup.area && group.faces.size() == otherGroup.faces.size();
    });
}

/// The place, counted from the smallest area, of the group with the fewest faces; of several, the last.
std::ptrdiff_t PlaceOfRarest(const FaceGroups& groups)
{
    const auto rarest =
        std::min_element(groups.rbegin(), groups.rend(), [](const FaceGroup& one, const FaceGroup& other) {
            return one.faces.size() < other.faces.size();
        });
    return std::distance(rarest, groups.rend()) - 1;
}

ContourSignature BuildContourSignature(const std::vector<Edge*>& contour)
{
    ContourSignature signature;
    KvGePoint3d start = contour.front()->point();
    double length = 0.0;
    for (size_t index = 0; index < contour.size(); ++index) {
        const Edge& edge = *contour[index];
        const Edge& next = *contour[NextIndex(contour, index)];
        length += edge.vector().length();
        const double turn = edge.vector().angleAbout(next.vector(), edge.plane().normal);
        if (std::abs(turn) <= kTurnTolerance)
            continue;

        signature.push_back({start, {length, kRelativeSizeTolerance, true}, {turn, kTurnTolerance, false}});
        start = next.point();
        length = 0.0;
    }

    // A contour that starts within a side ends with the rest of that side.
    if (length > 0.0 && !signature.empty()) {
        signature.front().start = start;
        signature.front().length.SetVal(signature.front().length.GetVal() + length);
    }
    return signature;
}

FaceSignature BuildFaceSignature(const Face& face)
{
    const std::vector<std::vector<Edge*>> contours = face.contours();
    FaceSignature signature{face.plane().normal, BuildContourSignature(contours.front()), {}};
    std::transform(contours.begin() + 1, contours.end(), std::back_inserter(signature.holes),
                   BuildContourSignature);
    return signature;
}

/// The frame at the start of a side, with the axes across the face, along the side and into the face.
KvGeMatrix3d FrameOfSide(const FaceSignature& face, size_t side)
{
    const KvGePoint3d& origin = face.outline[side].start;
    const KvGeVector3d along = (face.outline[NextIndex(face.outline, side)].start - origin).normal();
    return KvGeMatrix3d().setCoordSystem(origin, face.normal, along, face.normal.crossProduct(along));
}

bool MatchesWhenShifted(const ContourSignature& signatureA, size_t shift, const ContourSignature& signatureB)
{
    for (size_t side = 0; side < signatureB.size(); ++side) {
        if (!signatureA[(side + shift) % signatureA.size()].HasShapeOf(signatureB[side]))
            return false;
    }
    return true;
}

bool LandsOn(const ContourSignature& hole, const KvGeMatrix3d& transform, const ContourSignature& target)
{
    const auto startsAtCornerOfTarget = [&](const FaceSignatureEntry& side) {
        const KvGePoint3d corner = transform * side.start;
        return std::ranges::any_of(target, [&](const FaceSignatureEntry& targetSide) {
            return targetSide.start.distanceTo(corner) < kHoleTolerance;
        });
    };
    return hole.size() == target.size() && std::ranges::all_of(hole, startsAtCornerOfTarget);
}

/// The corners of a face's holes sorted along x, so that the holes with a corner near a point are found
/// without looking at the others.
class HoleCorners
{
public:
    explicit HoleCorners(const std::vector<ContourSignature>& holes)
    {
        for (std::size_t hole = 0; hole < holes.size(); ++hole) {
            for (const FaceSignatureEntry& side : holes[hole])
                m_corners.push_back({side.start, hole});
        }
        std::ranges::sort(m_corners, {}, [](const Corner& corner) { return corner.place.x; });
    }

    /// Whether `test` answers true for a hole that has a corner within the hole tolerance of `point`. A
    /// hole may be tested more than once.
    template <class Test>
    bool anyNear(const KvGePoint3d& point, Test test) const
    {
        // Twice the tolerance, so that no rounding of the distance can pass over a corner.
        const double reach = 2.0 * kHoleTolerance;
        auto corner = std::ranges::lower_bound(m_corners, point.x - reach, {},
                                               [](const Corner& each) { return each.place.x; });
        for (; corner != m_corners.end() && corner->place.x <= point.x + reach; ++corner) {
            if (corner->place.distanceTo(point) < kHoleTolerance && test(corner->hole))
                return true;
        }
        return false;
    }

private:
    struct Corner
    {
        KvGePoint3d place;
        std::size_t hole;
    };

    std::vector<Corner> m_corners;
};

bool HolesCoincide(const FaceSignature& faceA, const HoleCorners& cornersOfA, const FaceSignature& faceB,
                   const KvGeMatrix3d& bToA)
{
    const auto landsOnHoleOfA = [&](const ContourSignature& hole) {
        const auto landsOn = [&](const ContourSignature& target) { return LandsOn(hole, bToA, target); };
        if (hole.empty())
            return std::ranges::any_of(faceA.holes, landsOn);
        return cornersOfA.anyNear(bToA * hole.front().start,
                                  [&](std::size_t target) { return landsOn(faceA.holes[target]); });
    };
    return faceA.holes.size() == faceB.holes.size() && std::ranges::all_of(faceB.holes, landsOnHoleOfA);
}

/// A face's signature, and the corners of its holes filed for the faces that are laid on it.
struct SignedFace
{
    explicit SignedFace(const Face& face) : signature(BuildFaceSignature(face)), holeCorners(signature.holes)
    {}

    FaceSignature signature;
    HoleCorners holeCorners;
};

/// Adds to `transforms` every way in which B can be laid on A, outline on outline and hole on hole.
void AddTransformsBetween(const SignedFace& faceA, const FaceSignature& signatureB,
                          std::vector<Candidate>& transforms)
{
    const FaceSignature& signatureA = faceA.signature;
    if (signatureA.outline.size() != signatureB.outline.size() || signatureA.outline.size() < 2)
        return;

    const KvGeMatrix3d outOfFrameB = FrameOfSide(signatureB, 0).inverse();
    for (size_t shift = 0; shift < signatureA.outline.size(); ++shift) {
        if (!MatchesWhenShifted(signatureA.outline, shift, signatureB.outline))
            continue;

        const KvGeMatrix3d transform = FrameOfSide(signatureA, shift) * outOfFrameB;
        if (HolesCoincide(signatureA, faceA.holeCorners, signatureB, transform))
            transforms.push_back({transform, transforms.size()});
    }
}

} // namespace

std::vector<KvGeMatrix3d> TransformsBetweenFaces(const ZeltGe::MultiBody& bodyA,
                                                 const ZeltGe::MultiBody& bodyB)
{
    const FaceGroups groupsA = CollectFacesByArea(bodyA);
    const FaceGroups groupsB = CollectFacesByArea(bodyB);
    if (groupsA.empty() || !HaveEqualGroups(groupsA, groupsB))
        return {};

    const std::ptrdiff_t place = PlaceOfRarest(groupsA);
    // Faces without an area, or whose area is no number, give no frame to carry the one body onto the other.
    if (!(groupsA[place].area.GetVal() > 0.0))
        return {};
    const std::vector<const Face*>& facesA = groupsA[place].faces;
    const std::vector<const Face*>& facesB = groupsB[place].faces;
    std::vector<SignedFace> signedA;
    std::ranges::transform(facesA, std::back_inserter(signedA),
                           [](const Face* face) { return SignedFace(*face); });
    std::vector<FaceSignature> signaturesB;
    std::ranges::transform(facesB, std::back_inserter(signaturesB),
                           [](const Face* face) { return BuildFaceSignature(*face); });
    std::vector<Candidate> candidates;
    for (const SignedFace& faceA : signedA) {
        for (const FaceSignature& signatureB : signaturesB)
            AddTransformsBetween(faceA, signatureB, candidates);
    }
    return DistinctTransforms(std::move(candidates));
}

} // namespace ZelxGe::detail
