#pragma once

#include "PolykernBody.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The faces of a boolean's result filed by their planes, as the far parts' return looks them up for many
// faces that held far holes and for many far holes in one plane.
namespace Polykern {

/// The faces of a boolean's result, found in the plane of a face and tried for a point, without looking at
/// every face each time. What it finds is what a walk of the result and `Face::contains` on each face in
/// turn would find, in the same order.
class POLYKERNLIB_EXPORT ResultFacesByPlane
{
public:
    explicit ResultFacesByPlane(const Body& result) : m_result(result) {}

    /// The number of the faces of the result in the plane of `face`, as `facesInPlaneOf` finds them. The
    /// first few are found by that walk; after them the faces are filed once by their normals and planes,
    /// found from those, and the faces of one plane get one number.
    int inPlaneOf(const Face& face);

    /// The faces of the number `inPlane`, in the order of the result's list.
    const std::vector<const Face*>& faces(int inPlane) const { return m_inPlane[inPlane].faces; }

    /// The first of the faces of the number `inPlane` that holds `point`, as `Face::contains` tells; null
    /// where none does. A face is tried only where the point, brought onto its plane, lies in a box round its
    /// corners that is widened by how far they lie from the plane and by a margin far wider than rounding:
    /// outside it, the face's loop lies wholly to one side of the point, and the face does not hold it. Once
    /// the faces have been tried for a few points, their boxes are sorted along an axis of the plane, and
    /// only those that reach the point along it are looked at.
    const Face* firstHolding(int inPlane, const Point3d& point);

private:
    /// The faces whose normals are the same to the bit, by the constants of their planes: `m_byConstant`
    /// from `first` to `end`.
    struct SameNormal
    {
        Vector3d normal;
        int first;
        int end;
    };

    /// A box round a face's corners, widened so that a point brought onto the face's plane outside it is
    /// not held by the face.
    struct HoldingBox
    {
        std::array<double, 3> low;
        std::array<double, 3> high;
    };

    /// Faces of one plane that share their plane to the bit, so that a point is brought onto all of them
    /// alike: by the low ends of their boxes along the axis where the plane spreads most.
    struct SamePlane
    {
        const Face* face; ///< One of them, whose plane they share.
        std::size_t axis;
        double widest;                                ///< Of the boxes along the axis.
        std::vector<std::pair<double, int>> byLowEnd; ///< With each face's place among the faces.
    };

    /// Faces found in one plane, and once tried for a few points, filed for more.
    struct FacesInPlane
    {
        std::vector<const Face*> faces;
        int tries = 0;
        std::optional<std::vector<SamePlane>> byPlace;
    };

    void fileFaces();
    const std::vector<int>& groupsFacing(const Vector3d& normal);
    std::span<const std::pair<double, int>> byConstantOf(const SameNormal& group) const;
    void addRunInPlaneOf(int group, const Point3d& point);
    int numberOfFaces();
    const Face* firstHoldingOf(const FacesInPlane& inPlane, const Point3d& point);
    const Face* firstFiledHolding(const std::vector<SamePlane>& planes, const FacesInPlane& inPlane,
                                  const Point3d& point);
    std::vector<SamePlane> fileByPlace(const std::vector<const Face*>& faces);
    const HoldingBox& holdingBoxOf(const Face& face);
    static bool mayHold(const HoldingBox& box, const Point3d& onPlane);

    const Body& m_result;
    int m_lookups = 0;
    double m_tolerance = 0.0;
    std::vector<const Face*> m_faces; ///< In the order of the result's list, once filed.
    std::vector<SameNormal> m_groups;
    /// The constant of each face's plane with its place in the result's list, group by group.
    std::vector<std::pair<double, int>> m_byConstant;
    std::vector<int> m_runs; ///< Of the groups, while faces are looked up.
    /// The groups whose normals are near enough parallel to a normal, by its bits.
    std::map<std::array<std::uint64_t, 3>, std::vector<int>> m_groupsFacing;
    std::vector<int> m_looseFaces; ///< Places of faces whose plane has no number to sort by.
    std::vector<FacesInPlane> m_inPlane;
    /// By the runs of the groups and the loose faces that they were found from, once filed.
    std::map<std::vector<int>, int> m_numberOfRuns;
    std::vector<std::optional<HoldingBox>> m_boxes; ///< By the index of a face, once asked for.
    std::vector<int> m_candidates;                  ///< Places among the faces, while a point is tried.
};

} // namespace Polykern
