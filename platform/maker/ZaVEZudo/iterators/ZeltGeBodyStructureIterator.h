#pragma once

#include "ZeltGeEdgeIterator.h"
#include "ZeltGeMultiBody.h"

namespace ZeltGe {

/// Walks the bodies of a borrowed multi-body, their faces and the half-edges of each loop, bridges included.
class ZAVEZUDO_EXPORT BodyStructureIterator
{
public:
    /// How far `operator++` leads: at the end of a body or a face it waits for `NextBody` or `NextFace`.
    enum EIterationScope : int
    {
        eMultiBodyScope = 0,
        eBodyScope = 1,
        eFaceScope = 2,
    };

    /// A null multi-body has no edges.
    explicit BodyStructureIterator(const MultiBody* multiBody, EIterationScope scope = eMultiBodyScope);

    /// True once the last body has been left.
    bool IsEnd() const { return GetBody() == nullptr; }
    /// True behind the last edge of the scope, and at the end.
    bool IsScopeEnd() const { return m_edges.IsEndOfFace(); }

    void Reset() { EnterBody(0); }
    BodyStructureIterator& operator++();
    /// After a body's last face comes the next body's first, unless the scope is the body.
    void NextFace();
    void NextBody() { EnterBody(m_bodyIndex + 1); }
    void SetFirstEdgeOfFace();

    /// Each is null behind the last of its kind.
    const Body* GetBody() const { return m_multiBody ? m_multiBody->GetBody(m_bodyIndex) : nullptr; }
    Polykern::Face* GetFace() const { return m_edges.GetFace(); }
    Polykern::Edge* GetEdge() const { return m_edges.GetEdge(); }

    // These four need a current edge.

    KvGePoint3d GetPoint() const { return GetEdge()->point(); }
    KvGePoint3d GetNextPoint() const { return GetEdge()->endPoint(); }
    KvGeVector3d GetVector() const { return GetEdge()->vector(); }
    /// False for a bridge and for a seam between facets, unless those count.
    bool IsRealEdge(bool bridgesCount, bool seamsCount) const;

    /// The edge that follows `edge` in its loop, with `skipBridges` in its own contour. With
    /// `collinearOnly` it is null unless that edge runs straight on.
    static Polykern::Edge* NextEdge(const Polykern::Edge* edge, bool collinearOnly, bool skipBridges);

protected:
    int BodyIndex() const { return m_bodyIndex; }
    /// Stands on `edge`, and has `operator++` pass over all up to `lastSkipped` unless that is null.
    void StandOn(Polykern::Edge* edge, Polykern::Edge* lastSkipped);
    Polykern::Edge* LastSkipped() const { return m_lastSkipped; }

private:
    void EnterBody(int index);

    const MultiBody* m_multiBody;
    EIterationScope m_scope;
    int m_bodyIndex = 0;
    EdgeIterator m_edges{nullptr, true, false};
    Polykern::Edge* m_lastSkipped = nullptr;
};

/// A structure iterator that can change what it walks.
class ZAVEZUDO_EXPORT BodyStructureIteratorModif : public BodyStructureIterator
{
public:
    explicit BodyStructureIteratorModif(MultiBody* multiBody, EIterationScope scope = eMultiBodyScope)
        : BodyStructureIterator(multiBody, scope), m_writable(multiBody)
    {}

    Body* GetBody() const { return m_writable ? m_writable->GetBody(BodyIndex()) : nullptr; }

    /// Splits the current edge and its twin at the point nearest to `point`, and stands on the piece
    /// that begins there or on the one that ends there. With `skipRest`, `operator++` then leads to the
    /// edge that followed before any split. False, with nothing changed, at an end of the edge.
    bool SplitEdge(const KvGePoint3d& point, bool standOnSecond, bool skipRest);

private:
    MultiBody* m_writable;
};

} // namespace ZeltGe
