#pragma once

#include "ZeltGeSegments.h"
#include "ZelxMesh.h"
#include "detail/mesh/ZelxMeshFrame.h"

#include <set>

/// The segments that show `mesh` on `solid`. `drawMode` holds bits of `ZelxFeatureMeshMod::EEditDrawMode`.
std::set<ZeltGe::SingleSegment3d> DisplayOfMesh(const ZeltGe::MultiBody& solid, const ZelxMesh& mesh,
                                                const ZelxMeshFrame& frame, long drawMode);

bool ContainsEitherWay(const std::set<ZeltGe::SingleSegment3d>& segments, ZeltGe::SingleSegment3d segment);
