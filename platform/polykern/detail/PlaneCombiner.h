#pragma once

#include "PolykernOverlay.h"
#include "detail/BooleanOperands.h"
#include "detail/BoxTree.h"
#include "detail/PlaneFrame.h"
#include "detail/PlaneSections.h"

#include <optional>
#include <span>
#include <tuple>

namespace Polykern {

/// Works out the faces that the result of a boolean has in one plane.
///
/// Each operand feeds three channels of a planar overlay. Its *cover* is 1 under its faces that look
/// along the plane's normal and -1 under those that look against it; its *source* is the cover times the
/// face's number; its *section* is positive where it has material just above the plane.
class PlaneCombiner
{
public:
    /// `result` must begin with the points of the operands' mesh. Where the operands hold only some of the
    /// body's faces, `sections` tells which of them each plane sections, and how the others wind.
    PlaneCombiner(const BooleanOperands& input, BooleanKind kind, double tolerance, Mesh& result,
                  const PlaneSections* sections = nullptr);

    /// Adds the result's faces in the plane of the first of `members`, which are all the faces that lie
    /// in it. The sections are those of the faces that `faceTrees` finds within `reachOfPlane` of the
    /// plane: the others lie wholly on one side of it and have none. Returns whether the faces differ from
    /// the body's own.
    bool combine(std::span<const int> members, FaceTrees& faceTrees);

private:
    /// Crossings at the same position come in the order of their points.
    struct Crossing
    {
        double position; ///< Along the line in which the face meets the plane.
        int point;       ///< Of the overlay.

        bool operator<(const Crossing& other) const
        {
            return std::tie(position, point) < std::tie(other.position, other.point);
        }
    };

    int pointFor(int meshPoint);
    int addPoint(const Point3d& place, int resultPoint);
    void forgetPoints();
    bool haveEqualAreas(std::span<const int> members) const;
    std::optional<bool> combineCoveringMembers() const;
    void addMember(int face);
    bool isClear(const BooleanOperands::Ball& ball) const;
    void addCrossingEdges(int loop);
    void addCrossingEdgesNear(int loop);
    void addCrossingEdges(int first, int end);
    std::span<const int> loopsNear(const BooleanOperands::FaceInfo& info, int face);
    int keepSectionedFaces(const Face& seed);
    void addLoopRoundAll(int winding);
    void addSection(std::span<const int> faces);
    void addSectionOfFace(const BooleanOperands::FaceInfo& info);
    int crossingPoint(int low, int high);

    int resultPointOf(const OverlayEdge& edge);
    int sourceOf(const OverlayRegion& region) const;
    void addLoop(const OverlayLoop& loop);
    void addFace(const OverlayRegion& region, bool looksUp);

    const BooleanOperands& m_input;
    BooleanKind m_kind;
    double m_tolerance;
    Mesh& m_result;
    const PlaneSections* m_sections;

    std::span<const int> m_members;
    Plane m_plane;
    double m_reach = 0.0; ///< How near the plane a loop must come to be looked at.
    PlaneFrame m_frame;
    OverlayInput m_overlay;
    std::vector<int> m_overlayPoints; ///< For each of the operands' points, if the overlay has it.
    std::vector<int> m_resultPoints;  ///< For each of the overlay's points, if the result has it.
    std::vector<Point3d> m_places;    ///< Where the points that the overlay was given lie in space.
    std::vector<double> m_heights;    ///< Of the operands' points above the plane.
    std::vector<int> m_heightPlanes;  ///< For each of the operands' points the plane of its height.
    int m_planeCount = 0;
    std::vector<int> m_loops;     ///< The index of each loop of the operands.
    LoopTrees m_trees;            ///< Of the faces with many loops and the loops with many half-edges.
    std::vector<int> m_nearFaces; ///< Of the operand being sectioned.
    std::vector<int> m_nearLoops;
    std::vector<int> m_nearEdges;
    std::vector<int> m_crossingEdges; ///< Of the face being sectioned, that pass through the plane.
    std::vector<Crossing> m_falling;
    std::vector<Crossing> m_rising;
};

} // namespace Polykern
