#pragma once

#include "KvGeCurve.h"
#include "kvbr_export.h"

#include <memory>

class KvDbRegion;

namespace KvBr {

enum ErrorStatus
{
    eOk = 0,
    eUninitialisedObject = 1, ///< The element was never set, or the traverser is done.
};

enum LoopType
{
    kLoopUnclassified = 0,
    kLoopExterior = 1,
    kLoopInterior = 2,
};

struct BrepData;
struct FaceData;
struct LoopData;
struct EdgeData;

} // namespace KvBr

/// The boundary of a region as it was when `set` was called. The elements that the traversers hand out
/// share it, so they stay valid on their own.
class KVBR_EXPORT KvBrBrep
{
public:
    KvBr::ErrorStatus set(const KvDbRegion& region);

private:
    friend class KvBrBrepFaceTraverser;

    std::shared_ptr<const KvBr::BrepData> m_data;
};

class KvBrFace
{
    friend class KvBrBrepFaceTraverser;
    friend class KvBrFaceLoopTraverser;

    std::shared_ptr<const KvBr::FaceData> m_data;
};

/// An exterior loop runs counter-clockwise about the region's normal, an interior one clockwise.
class KVBR_EXPORT KvBrLoop
{
public:
    KvBr::ErrorStatus getType(KvBr::LoopType& type) const;

private:
    friend class KvBrFaceLoopTraverser;
    friend class KvBrLoopEdgeTraverser;

    std::shared_ptr<const KvBr::LoopData> m_data;
};

class KVBR_EXPORT KvBrVertex
{
public:
    KvBr::ErrorStatus getPoint(KvGePoint3d& point) const;

private:
    friend class KvBrEdge;

    std::shared_ptr<const KvGePoint3d> m_point;
};

/// A line segment or a circular arc, whose vertices are the ends of its curve: the first where the curve
/// starts. An arc runs counter-clockwise about its own normal; a line from its lesser end, by x, then y,
/// then z, to its greater one. A circle is one edge with equal ends.
class KVBR_EXPORT KvBrEdge
{
public:
    KvBr::ErrorStatus getCurveType(KvGe::EntityId& type) const;

    /// A new `KvGeExternalCurve3d`, which the caller owns, around the line segment or arc.
    KvBr::ErrorStatus getCurve(KvGeCurve3d*& curve) const;

    /// Whether the edge runs as its curve does. An arc always does; a line that runs towards its lesser end
    /// does not.
    KvBr::ErrorStatus getOrientToCurve(bool& sameDirection) const;

    KvBr::ErrorStatus getVertex1(KvBrVertex& vertex) const;
    KvBr::ErrorStatus getVertex2(KvBrVertex& vertex) const;

private:
    friend class KvBrLoopEdgeTraverser;

    std::shared_ptr<const KvBr::EdgeData> m_data;
};
