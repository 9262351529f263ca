#include "detail/FaceMatching.h"

#include "ZelxGeDoubleWithEps.h"

#include <algorithm>
#include <cfloat>
#include <map>
#include <set>

using Polykern::Edge;
using Polykern::Face;

namespace ZelxGe::detail {
namespace {

constexpr double kRelativeSizeTolerance = 0.001;
constexpr double kTurnTolerance = 1e-6;

using FaceGroup = std::vector<const Face*>;
using FaceGroups = std::map<DoubleWithEps, FaceGroup>;

/// One straight side of a face's outline, and the turn at its end.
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

using FaceSignature = std::vector<FaceSignatureEntry>;

struct MatrixLess
{
    bool operator()(const KvGeMatrix3d& left, const KvGeMatrix3d& right) const
    {
        constexpr int kSize = 4;
        for (int row = 0; row < kSize; ++row) {
            for (int column = 0; column < kSize; ++column) {
                if (std::abs(left(row, column) - right(row, column)) > FLT_EPSILON)
                    return left(row, column) < right(row, column);
            }
        }
        return false;
    }
};

/// Facets of curved surfaces are left out.
FaceGroups CollectFacesByArea(const ZeltGe::MultiBody& multiBody)
{
    FaceGroups groups;
    for (const ZeltGe::Body& body : multiBody.Bodies()) {
        for (const Face* face = body.PolykernBody().faceList(); face; face = face->next()) {
            if (std::ranges::none_of(face->edges(), &Edge::isApprox))
                groups[DoubleWithEps(face->area(), kRelativeSizeTolerance, true)].push_back(face);
        }
    }
    return groups;
}

bool HaveEqualGroups(const FaceGroups& one, const FaceGroups& other)
{
    return std::ranges::equal(one, other, [](const auto& group, const auto& otherGroup) {
        return group.first == otherGroup.first && group.second.size() == otherGroup.second.size();
    });
}

/// The place, counted from the smallest area, of the group with the fewest faces; of several, the last.
std::ptrdiff_t PlaceOfRarest(const FaceGroups& groups)
{
    const auto rarest =
        std::min_element(groups.rbegin(), groups.rend(), [](const auto& one, const auto& other) {
            return one.second.size() < other.second.size();
        });
    return std::distance(rarest, groups.rend()) - 1;
}

/// Holes are left out: equal faces need not be bridged to them alike.
FaceSignature BuildFaceSignature(const Face& face)
{
    const std::vector<Edge*> outline = face.contours().front();
    FaceSignature signature;
    KvGePoint3d start = outline.front()->point();
    double length = 0.0;
    for (size_t index = 0; index < outline.size(); ++index) {
        const Edge& edge = *outline[index];
        const Edge& next = *outline[(index + 1) % outline.size()];
        length += edge.vector().length();
        const double turn = edge.vector().angleAbout(next.vector(), face.plane().normal);
        if (std::abs(turn) <= kTurnTolerance)
            continue;

        signature.push_back({start, {length, kRelativeSizeTolerance, true}, {turn, kTurnTolerance, false}});
        start = next.point();
        length = 0.0;
    }
    return signature;
}

/// The frame at the start of a side, with the axes across the face, along the side and into the face.
KvGeMatrix3d FrameOfSide(const Face& face, const FaceSignature& signature, size_t side)
{
    const KvGePoint3d& origin = signature[side].start;
    const KvGeVector3d normal = face.plane().normal;
    const KvGeVector3d along = (signature[(side + 1) % signature.size()].start - origin).normal();
    return KvGeMatrix3d().setCoordSystem(origin, normal, along, normal.crossProduct(along));
}

bool MatchesWhenShifted(const FaceSignature& signatureA, size_t shift, const FaceSignature& signatureB)
{
    for (size_t side = 0; side < signatureB.size(); ++side) {
        if (!signatureA[(side + shift) % signatureA.size()].HasShapeOf(signatureB[side]))
            return false;
    }
    return true;
}

/// Every way in which the outline of B can be laid on that of A.
std::vector<KvGeMatrix3d> TransformsOfEqualFaces(const Face& faceA, const Face& faceB)
{
    const FaceSignature signatureA = BuildFaceSignature(faceA);
    const FaceSignature signatureB = BuildFaceSignature(faceB);
    if (signatureA.size() != signatureB.size() || signatureA.size() < 2)
        return {};

    const KvGeMatrix3d outOfFrameB = FrameOfSide(faceB, signatureB, 0).inverse();
    std::vector<KvGeMatrix3d> transforms;
    for (size_t shift = 0; shift < signatureA.size(); ++shift) {
        if (MatchesWhenShifted(signatureA, shift, signatureB))
            transforms.push_back(FrameOfSide(faceA, signatureA, shift) * outOfFrameB);
    }
    return transforms;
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
    const FaceGroup& facesA = std::next(groupsA.begin(), place)->second;
    const FaceGroup& facesB = std::next(groupsB.begin(), place)->second;
    std::set<KvGeMatrix3d, MatrixLess> candidates;
    for (const Face* faceA : facesA) {
        for (const Face* faceB : facesB) {
            for (const KvGeMatrix3d& transform : TransformsOfEqualFaces(*faceA, *faceB))
                candidates.insert(transform);
        }
    }
    return {candidates.begin(), candidates.end()};
}

} // namespace ZelxGe::detail
