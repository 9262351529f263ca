#pragma once

#include "PolykernBody.h"
#include "ZaVEZudo_export.h"

namespace ZeltGe {

/// Walks the half-edges of a modeller body, face by face in the order of each loop, bridges included.
class ZAVEZUDO_EXPORT EdgeIterator
{
public:
    /// With `stopsAtFaceEnd` the walk waits behind each face's last edge for `NextFace`. With
    /// `skipsSeams` it leaves out the seams between facets. A null body has no edges.
    EdgeIterator(const Polykern::Body* body, bool stopsAtFaceEnd, bool skipsSeams);
    EdgeIterator(const EdgeIterator&) = default;
    EdgeIterator& operator=(const EdgeIterator&) = default;
    virtual ~EdgeIterator();

    /// True once the last face has been left.
    bool IsEnd() const { return m_face == nullptr; }
    /// True behind a face's last edge, and at the end.
    bool IsEndOfFace() const { return m_edge == nullptr; }
    bool IsFirstEdgeOfFace() const { return m_edge && m_edge == FirstEdge(); }
    bool IsLastEdgeOfFace() const { return m_edge && !EdgeAfter(m_edge); }

    /// Null at the end.
    Polykern::Face* GetFace() const { return m_face; }
    /// Null at the end of a face.
    Polykern::Edge* GetEdge() const { return m_edge; }

    /// Does nothing at the end of a face.
    EdgeIterator& operator++();
    void NextFace();
    void SetFirstEdgeOfFace() { m_edge = FirstEdge(); }
    /// Goes on from any edge of the body.
    void SetEdge(Polykern::Edge* edge);

private:
    void EnterFace(Polykern::Face* face);
    Polykern::Edge* FirstEdge() const;
    Polykern::Edge* EdgeAfter(const Polykern::Edge* edge) const;
    bool Skips(const Polykern::Edge* edge) const { return m_skipsSeams && edge->isApprox(); }

    Polykern::Face* m_face = nullptr;
    Polykern::Edge* m_edge = nullptr;
    bool m_stopsAtFaceEnd;
    bool m_skipsSeams;
};

} // namespace ZeltGe
