#pragma once

#include "ZELXGeUtils_export.h"
#include "ZeltGeMultiBody.h"
#include "ZelxASingleSegment3d.h"
#include "ZelxPosition.h"

namespace ZelxGe {

/// Moves and turns a borrowed body by its reference segment: the upright of its bounding box at a
/// foothold, from the bottom to the top. The box is taken in the reference system, which follows the body.
///
/// Each change answers false, and does nothing, for a body without a box and for a foothold or, where it
/// needs one, a reference edge that does not exist. None throws: a move or a turn that the modeller refuses
/// is left undone and answers false.
class ZELXGEUTILS_EXPORT BodyTransformer
{
public:
    /// At first the reference point is the centre of the bottom, in the world's system.
    explicit BodyTransformer(ZeltGe::MultiBody* body) : m_body(body) {}
    BodyTransformer(const BodyTransformer&) = default;
    BodyTransformer& operator=(const BodyTransformer&) = default;
    virtual ~BodyTransformer() = default;

    void SetRefCoordSystem(const KvGeMatrix3d& system) { m_refSystem = system; }
    /// Its origin is the lowest corner of the body's extents.
    void SetRefCoordSystem(const KvGeVector3d& xAxis, const KvGeVector3d& yAxis, const KvGeVector3d& zAxis);
    void SetRefEdge(ZelxPosition::ZelxRefEdge edge) { m_refEdge = edge; }
    void SetRefFoothold(ZelxPosition::ZelxFoothold foothold) { m_refFoothold = foothold; }

    /// Brings the reference point to `target`.
    bool MoveTo(const KvGePoint3d& target);
    /// Turns counter-clockwise about the reference segment.
    bool Rotate(double angle);
    /// Moves to `target`, then turns about it until the reference segment runs along `direction`: first in
    /// the plan, then up or down. A direction without length only moves.
    bool AlignTo(const KvGePoint3d& target, const KvGeVector3d& direction);

protected:
    bool GetRefSegment(ZelxASingleSegment3d& segment) const;
    bool GetRefPoint(KvGePoint3d& point) const;
    void GetRefCoordSystem(KvGePoint3d& origin, KvGeVector3d& xAxis, KvGeVector3d& yAxis,
                           KvGeVector3d& zAxis) const;

    ZeltGe::MultiBody* m_body;
    KvGeMatrix3d m_refSystem;
    ZelxPosition::ZelxRefEdge m_refEdge = ZelxPosition::eLowerEnd;
    ZelxPosition::ZelxFoothold m_refFoothold = ZelxPosition::eCenter;
    /// Takes the place of the box's upright once a derived class gives it a length. It follows the body.
    ZelxASingleSegment3d m_refSegment;

private:
    bool Apply(const KvGeMatrix3d& change);
};

} // namespace ZelxGe
