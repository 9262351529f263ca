#pragma once

#include "KvGe.h"
#include "PolykernPlane.h"
#include "ZelxAAbstractPlane3d.h"

#include <optional>

/// The three points by which a feature holds a plane.
using PlanePoints = ZelxAAbstractPlane3d::Points;

/// The plane whose normal follows the order of the points; none when they lie on one line.
std::optional<KvGePlane> PlaneThrough(const PlanePoints& points);

/// `plane`, turned round if it looks against `direction`.
Polykern::Plane Facing(const KvGePlane& plane, const KvGeVector3d& direction);

/// The angle between two lines, from 0 to a right angle.
double AcuteAngle(const KvGeVector3d& one, const KvGeVector3d& other);

PlanePoints Transformed(const PlanePoints& points, const KvGeMatrix3d& xform);
void TransformPlane(ZelxAAbstractPlane3d& plane, const KvGeMatrix3d& xform);
