#include "PolykernFaults.h"
#include "detail/FacesByDirection.h"
#include "detail/FarParts.h"
#include "detail/PlaneCombiner.h"
#include "detail/Stitching.h"
#include "detail/Topology.h"

#include <algorithm>
#include <optional>

namespace Polykern {
namespace {

/// The tolerances to try, as multiples of the flush tolerance.
constexpr double kToleranceFactors[] = {1.0, 10.0, 0.1, 100.0, 0.01, 3.0, 0.3, 30.0, 300.0, 1000.0};

/// In tolerances: how far a face may move, and so how near it must come to the other operand to matter.
constexpr double kReachFactor = 4.0;

/// The rank of a face that seeds no plane, or no longer.
constexpr int kNotLeft = -1;

/// One try at a boolean with one tolerance.
class Attempt
{
public:
    Attempt(const BooleanOperands& input, BooleanKind kind, double tolerance)
        : m_input(input), m_kind(kind), m_tolerance(tolerance), m_faceTrees(input)
    {
        m_result.points = input.mesh.points;
        m_result.edges.reserve(2 * input.mesh.edges.size());
    }

    /// Nothing if the result is the body as it stands.
    std::optional<Body> run()
    {
        combinePlanes(settleFarFaces());
        if (!m_isChanged)
            return std::nullopt;
        return stitch(m_result, m_tolerance);
    }

private:
    /// Keeps or drops whole the faces that are clear of the other operand, and returns the rest.
    std::vector<int> settleFarFaces()
    {
        // A coarser attempt reworks every face, or old films would be welded into double sheets.
        const bool reworksAll = m_tolerance > kFlushTolerance;
        std::vector<int> near;
        // The run of kept faces that is yet to be copied.
        int firstKept = 0;
        int endKept = 0;
        for (int index = 0; index < std::ssize(m_input.faces); ++index) {
            const BooleanOperands::FaceInfo& info = m_input.faces[index];
            if (reworksAll || info.clearance <= kReachFactor * m_tolerance) {
                near.push_back(index);
                continue;
            }
            const bool isBodyFace = info.operand == BooleanOperands::kBody;
            const bool isKept = isInResult(m_kind, isBodyFace, !isBodyFace);
            if (isKept) {
                if (index != endKept) {
                    keepFaces(firstKept, endKept);
                    firstKept = index;
                }
                endKept = index + 1;
            }
            m_isChanged |= isKept != isBodyFace;
        }
        keepFaces(firstKept, endKept);
        return near;
    }

    /// Copies the faces from `first` up to `end` into the result as they stand. Their half-edges follow
    /// each other in the mesh of the operands.
    void keepFaces(int first, int end)
    {
        if (end > first)
            m_result.addFacesOf(m_input.mesh, first, end, m_input.faces[first].firstEdge,
                                m_input.faces[end - 1].endEdge);
    }

    bool liesIn(const Plane& plane, int face) const
    {
        if (std::abs(m_input.mesh.faces[face].plane.normal % plane.normal) < kCosineOfParallel)
            return false;
        for (int edge = m_input.faces[face].firstEdge; edge < m_input.faces[face].endEdge; ++edge) {
            if (std::abs(plane.signedDistanceTo(m_input.mesh.points[m_input.mesh.edges[edge].from])) >
                m_tolerance)
                return false;
        }
        return true;
    }

    /// Largest first, each face that is left seeds a plane. What is flush is thus decided once.
    void combinePlanes(std::vector<int> faces)
    {
        std::stable_sort(faces.begin(), faces.end(), [&](int one, int other) {
            return m_input.faces[one].area > m_input.faces[other].area;
        });
        std::vector<int> ranks(m_input.faces.size(), kNotLeft);
        for (int rank = 0; rank < std::ssize(faces); ++rank)
            ranks[faces[rank]] = rank;

        const FacesByDirection directions(m_input, faces);
        PlaneCombiner combiner(m_input, m_kind, m_tolerance, m_result);
        std::vector<int> members;
        for (const int seed : faces) {
            if (ranks[seed] == kNotLeft)
                continue;
            collectMembers(directions, seed, ranks, members);
            for (const int member : members)
                ranks[member] = kNotLeft;
            m_isChanged |= combiner.combine(members, m_faceTrees);
        }
    }

    /// The seed and, in the order of `ranks`, the faces that are left and lie in its plane. Only the faces
    /// that `directions` finds near the plane are looked at.
    void collectMembers(const FacesByDirection& directions, int seed, const std::vector<int>& ranks,
                        std::vector<int>& members)
    {
        const Plane& plane = m_input.mesh.faces[seed].plane;
        members.assign(1, seed);
        directions.facesNear(plane, m_tolerance, m_candidates);
        for (const int face : m_candidates) {
            if (face != seed && ranks[face] != kNotLeft && liesIn(plane, face))
                members.push_back(face);
        }
        std::sort(members.begin() + 1, members.end(),
                  [&](int one, int other) { return ranks[one] < ranks[other]; });
    }

    const BooleanOperands& m_input;
    BooleanKind m_kind;
    double m_tolerance;
    FaceTrees m_faceTrees;
    std::vector<int> m_candidates; ///< Faces that may lie in the plane being combined.
    Mesh m_result;
    bool m_isChanged = false;
};

bool isPlausibleVolume(const BooleanOperands& input, BooleanKind kind, double volume, double tolerance)
{
    const auto& [body, tool] = input.operands;
    const double slack = kReachFactor * tolerance * (body.area + tool.area);
    const auto isBetween = [&](double least, double most) {
        return volume >= least - slack && volume <= most + slack;
    };
    if (kind == BooleanKind::kUnion)
        return isBetween(std::max(body.volume, tool.volume), body.volume + tool.volume);
    if (kind == BooleanKind::kSubtraction)
        return isBetween(body.volume - tool.volume, body.volume);
    return isBetween(0.0, std::min(body.volume, tool.volume));
}

/// Replaces `body` by the result if the attempt gives one that passes its checks.
bool tryToCombine(Body& body, const Body& tool, const BooleanOperands& input, BooleanKind kind,
                  double tolerance)
{
    std::optional<Body> result;
    try {
        result = Attempt(input, kind, tolerance).run();
    } catch (ErrorCode) {
        return false;
    }
    if (!result)
        return isPlausibleVolume(input, kind, input.operands[BooleanOperands::kBody].volume, tolerance);

    Topology::of(*result).widenTolerance(
        std::max(Topology::of(body).tolerance(), Topology::of(tool).tolerance()));
    const bool isEmpty = result->isEmpty();
    const BodyCheck check = isEmpty ? BodyCheck{0.0, true} : checkBody(*result);
    if (!(isEmpty || check.isValid()) || !isPlausibleVolume(input, kind, check.volume, tolerance))
        return false;
    body = std::move(*result);
    return true;
}

/// The boolean of two bodies that are not empty, on all of their faces.
void combineWhole(Body& body, const Body& tool, BooleanKind kind)
{
    const BooleanOperands input(body, tool);
    for (const double factor : kToleranceFactors) {
        if (tryToCombine(body, tool, input, kind, factor * kFlushTolerance))
            return;
    }
    throw eInconsistentGeometry;
}

/// The boolean on what lies near the tool, with the far parts of the body set aside and put back. False,
/// with `body` as it was, where there are none or they can't be put back, or the boolean fails without
/// them, and for an intersection, which drops what lies clear of the tool. The body keeps its far groups
/// for the next boolean, where they can be told without a walk.
bool combineNearTool(Body& body, const Body& tool, BooleanKind kind)
{
    if (kind == BooleanKind::kIntersection)
        return false;
    std::shared_ptr<FarGroups> groups = takeFarGroupsOf(body);
    FarParts far = farPartsFor(groups, body, tool);
    if (far.empty())
        return false;
    Body near = withoutFarParts(body, far);
    if (near.isEmpty())
        return false;
    try {
        if (faults::takesFallback(faults::Fallback::nearTool))
            throw eInconsistentGeometry;
        combineWhole(near, tool, kind);
    } catch (ErrorCode) {
        return false;
    }
    Topology::forgetFarGroups(body);
    std::optional<PutBackReport> report = putBackFarParts(body, far, near);
    if (!report)
        return false;
    if (!report->hasMovedParts) {
        Topology::of(body).keepFarGroupsRecord(std::make_shared<const FarGroupsRecord>(
            FarGroupsRecord{std::move(groups), std::move(far), std::move(report->holders),
                            std::move(report->madeFaces), std::move(report->loops)}));
    }
    return true;
}

Body& combine(Body& body, const Body& tool, BooleanKind kind)
{
    if (body.isEmpty() || tool.isEmpty()) {
        if (!isInResult(kind, !body.isEmpty(), !tool.isEmpty()))
            body.init();
        else if (body.isEmpty())
            body = tool;
        return body;
    }
    if (!combineNearTool(body, tool, kind)) {
        Topology::forgetFarGroups(body);
        combineWhole(body, tool, kind);
    }
    return body;
}

} // namespace

Body& Body::operator+=(const Body& tool)
{
    faults::countCall();
    return combine(*this, tool, BooleanKind::kUnion);
}

Body& Body::operator-=(const Body& tool)
{
    faults::countCall();
    return combine(*this, tool, BooleanKind::kSubtraction);
}

Body& Body::operator*=(const Body& tool)
{
    faults::countCall();
    return combine(*this, tool, BooleanKind::kIntersection);
}

} // namespace Polykern
