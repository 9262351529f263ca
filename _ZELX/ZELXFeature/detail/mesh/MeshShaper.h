#pragma once

#include "ZelxMesh.h"
#include "detail/mesh/ZelxMeshFrame.h"

/// Brings the surface of `solid` that `frame` sees to the levels of `mesh`. When a move would spoil any of
/// its bodies, all are left as they were. Errors while vertices and edges are inserted reach the caller.
void ShapeByMesh(ZeltGe::MultiBody& solid, const ZelxMesh& mesh, const ZelxMeshFrame& frame);
