#pragma once

#include "KvBrTopology.h"

#include <cstddef>

/// Walks the parts of one element. A traverser that was given no element is done.
class KVBR_EXPORT KvBrTraverser
{
public:
    bool done() const { return m_position >= m_count; }
    KvBr::ErrorStatus next();

protected:
    KvBrTraverser() = default;

    /// Starts on the parts of `element`, which becomes `owner`.
    template <class Owner>
    KvBr::ErrorStatus start(std::shared_ptr<const Owner>& owner, const std::shared_ptr<const Owner>& element);

    template <class Owner, class Part>
    KvBr::ErrorStatus current(const std::shared_ptr<const Owner>& owner,
                              std::shared_ptr<const Part>& part) const;

private:
    std::size_t m_position = 0;
    std::size_t m_count = 0;
};

class KVBR_EXPORT KvBrBrepFaceTraverser : public KvBrTraverser
{
public:
    KvBr::ErrorStatus setBrep(const KvBrBrep& brep);
    KvBr::ErrorStatus getFace(KvBrFace& face) const;

private:
    std::shared_ptr<const KvBr::BrepData> m_brep;
};

/// The exterior loop comes first.
class KVBR_EXPORT KvBrFaceLoopTraverser : public KvBrTraverser
{
public:
    KvBr::ErrorStatus setFace(const KvBrFace& face);
    KvBr::ErrorStatus getLoop(KvBrLoop& loop) const;

private:
    std::shared_ptr<const KvBr::FaceData> m_face;
};

/// The edges come in the order of their loop. Each runs from its first vertex to its second, or the other
/// way when exactly one of its two orientations is reversed; so walked, each starts where the one before
/// it ended.
class KVBR_EXPORT KvBrLoopEdgeTraverser : public KvBrTraverser
{
public:
    KvBr::ErrorStatus setLoop(const KvBrLoop& loop);
    KvBr::ErrorStatus getEdge(KvBrEdge& edge) const;

    /// Whether the edge runs as its loop does. The edges of a hole are shared with the area around it and
    /// run against the hole's loop.
    KvBr::ErrorStatus getEdgeOrientToLoop(bool& sameDirection) const;

private:
    std::shared_ptr<const KvBr::LoopData> m_loop;
};
