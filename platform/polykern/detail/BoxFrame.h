#pragma once

#include "PolykernPlane.h"

#include "detail/OrientedBox.h"

namespace Polykern {

/// A frame turned about the origin, in which the boxes round the faces of a body whose faces lie aslant to
/// the world's axes are tighter than in the world's frame, as those of members along one slanted line are.
struct BoxFrame
{
    Vector3d axes[3]; ///< Unit vectors, each square to the others.

    /// Where `point` lies in this frame.
    Vector3d placeOf(const Point3d& point) const { return directionOf(point.asVector()); }
    /// The coordinates of `vector` in this frame.
    Vector3d directionOf(const Vector3d& vector) const
    {
        return {vector % axes[0], vector % axes[1], vector % axes[2]};
    }
    /// The point of the world that lies at `place` in this frame.
    Point3d pointAt(const Vector3d& place) const
    {
        return Point3d() + (axes[0] * place.x + axes[1] * place.y + axes[2] * place.z);
    }
    /// The box in this frame round `box`, a box in the world's frame.
    OrientedBox boxRound(const OrientedBox& box) const
    {
        OrientedBox round;
        for (int corner = 0; corner < kBoxCorners; ++corner)
            round.add(placeOf(cornerOf(box, corner)));
        return round;
    }
};

/// The world's own frame, in which the boxes stand as they were measured.
struct WorldFrame
{
    static Vector3d placeOf(const Point3d& point) { return point.asVector(); }
    static Point3d pointAt(const Vector3d& place) { return {place.x, place.y, place.z}; }
    static const OrientedBox& boxRound(const OrientedBox& box) { return box; }
};

/// The box in the frame of `place` round the corners of `box`, a box in the frame of `frame`: `place` takes
/// a point of the world.
template <class Frame, class Place>
OrientedBox boxRoundCorners(const OrientedBox& box, const Frame& frame, Place place)
{
    OrientedBox round;
    for (int corner = 0; corner < kBoxCorners; ++corner)
        round.add(place(frame.pointAt(cornerOf(box, corner).asVector())));
    return round;
}

} // namespace Polykern
