#pragma once

#include "detail/BooleanOperands.h"
#include "detail/BoxTree.h"
#include "detail/EarlyChords.h"
#include "detail/FacesByDirection.h"
#include "detail/PlanePointTables.h"
#include "detail/PlaneSections.h"

#include <optional>
#include <span>
#include <vector>

namespace Polykern {

/// In tolerances: how far a face may move, and so how near it must come to the other operand to matter.
inline constexpr double kReachFactor = 4.0;

/// Whether a face comes near enough to the other operand to be worked on by an attempt with `tolerance`, of
/// the flush tolerance or finer: a face farther off is kept or dropped whole.
inline bool isNearOtherOperand(const BooleanOperands::FaceInfo& info, double tolerance)
{
    return info.clearance <= kReachFactor * tolerance;
}

/// The planes of a boolean's faces that come near the other operand, largest face first: each face that is
/// left seeds one, and the faces that lie in its plane join it. What is flush is thus decided once.
class PlanesOfFaces
{
public:
    PlanesOfFaces(const BooleanOperands& input, std::vector<int> faces, double tolerance);

    /// Calls `visit(members)` for each plane, with the seed first and then the others in the order of their
    /// ranks.
    template <class Visitor>
    void forEach(Visitor visit)
    {
        for (const int seed : m_faces) {
            if (m_ranks[seed] == kNotLeft)
                continue;
            collectMembers(seed);
            for (const int member : m_members)
                m_ranks[member] = kNotLeft;
            visit(std::span<const int>(m_members));
        }
    }

private:
    /// The rank of a face that seeds no plane, or no longer.
    static constexpr int kNotLeft = -1;

    bool liesIn(const Plane& plane, int face) const;
    void collectMembers(int seed);

    const BooleanOperands& m_input;
    double m_tolerance;
    std::vector<int> m_faces; ///< By area, the largest first.
    std::vector<int> m_ranks; ///< Of each face of `m_input`, in `m_faces`.
    FacesByDirection m_directions;
    std::vector<int> m_candidates; ///< Faces that may lie in the plane being collected.
    std::vector<int> m_members;
};

/// One try at a boolean with one tolerance: the result's faces, loose over the operands' points.
class BooleanAttempt
{
public:
    /// What becomes of the body's faces that lie clear of the tool, which the boolean keeps as they stand.
    enum class FarBodyFaces
    {
        copied,  ///< They go into the result.
        leftOut, ///< They stay where they are, and the result holds only what replaces the others.
    };

    /// The planes use `pointTables`, where given, as they are kept between booleans, else tables of their
    /// own. Where the operands hold only some of the body's faces, `sections` tells which of them each plane
    /// of the tool's faces sections, and `earlyChords`, where given, lets far stretches of long loops go into
    /// the result as chords, and lists them.
    BooleanAttempt(const BooleanOperands& input, BooleanKind kind, double tolerance, FarBodyFaces far,
                   PlanePointTables* pointTables, const PlaneSections* sections = nullptr,
                   EarlyChords* earlyChords = nullptr);

    /// Works out the result's faces, and whether they differ from the body's own. Throws `ErrorCode` where it
    /// fails, as where a face of the body near the tool reaches too far from the origin for its points to be
    /// held to the flush tolerance.
    bool combine();
    Mesh& result() { return m_result; }
    /// The faces that come near the other operand, as `combine` found them.
    const std::vector<int>& nearFaces() const { return m_near; }

private:
    std::vector<int> settleFarFaces();
    void keepFaces(int first, int end);
    void combinePlanes(std::vector<int> faces);

    const BooleanOperands& m_input;
    BooleanKind m_kind;
    double m_tolerance;
    FarBodyFaces m_far;
    PlanePointTables* m_pointTables;
    const PlaneSections* m_sections;
    EarlyChords* m_earlyChords;
    FaceTrees m_faceTrees;
    std::vector<int> m_near;
    Mesh m_result;
    bool m_isChanged = false;
};

} // namespace Polykern
