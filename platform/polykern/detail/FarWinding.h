#pragma once

#include "PolykernBody.h"

#include "detail/BoxFrame.h"
#include "detail/FaceBoxes.h"

#include <functional>
#include <optional>

namespace Polykern {

/// How many times sections wind about a point, as counted along a ray from it.
struct RayWinding
{
    int winding = 0;
    Vector3d direction;  ///< Of the ray that told, along the plane.
    double length = 0.0; ///< How far the ray runs within the box round the body's faces.
};

/// What a ray that counts the sections of the faces left out asks first of each face that it meets: whether
/// the face is left out, or how its section winds about the ray's start. The count is the same either way.
enum class FirstAsked
{
    whetherLeftOut,
    section,
};

/// Where a ray looks for the faces that it meets: their boxes in `boxes`, in `frame`, or in the world's frame
/// where that is null.
struct BoxesAlongRays
{
    const FaceBoxes* boxes;
    const BoxFrame* frame = nullptr;
};

/// Appends to `found` every face whose box in `boxes`, in `frame` or in the world's frame where that is null,
/// the segment from `from` by `step`, in the world's frame, passes within `margin` of, widened by the box's
/// rounding slack; in no set order.
POLYKERNLIB_EXPORT void facesAlong(const FaceBoxes& boxes, const BoxFrame* frame, const Point3d& from,
                                   const Vector3d& step, double margin, std::vector<int>& found);

/// How many times the sections in `plane` of the body's faces that `isLeftOut` picks wind about `from`, a
/// point in the plane, where those sections form loops of their own that lie clear of `from` by more than
/// `clearance`: the material just above the plane, as a boolean's overlay counts it, that they enclose. A ray
/// from `from` along the plane is crossed with the sections of the faces that `boxes`, the boxes of the
/// faces of `body` by index, find along it: up to three of the directions along the axes' shadows in the
/// plane, the shortest way out of the body's box first. A point counts as in the plane within the flush
/// tolerance of it; one farther, but within `reach`, may count so too. Nothing where each ray tried passes
/// too near the end of a section, runs along one, or meets a face with holes or with a point that may count
/// either way. The direction of the ray that told comes with the count, for sections not all of whose
/// loops lie clear of `from`: those of other faces counted along the same ray add up to the winding of all.
/// `first` says which a ray asks first of each face that it meets, the cheaper: the other is asked only where
/// the first leaves the face's share open. Where `along` is given, the faces that a ray meets are looked for
/// there instead, as in a frame where the boxes are tighter; the rays are those of the world's boxes still.
POLYKERNLIB_EXPORT std::optional<RayWinding>
farWindingAbout(const Point3d& from, const Plane& plane, double reach, const Body& body,
                const FaceBoxes& boxes, const std::function<bool(int face)>& isLeftOut, double clearance,
                FirstAsked first = FirstAsked::whetherLeftOut, std::optional<BoxesAlongRays> along = {});

} // namespace Polykern
