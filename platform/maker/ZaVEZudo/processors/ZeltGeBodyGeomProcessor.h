#pragma once

#include "ZeltGeBoolOperation.h"
#include "ZeltGeMultiBody.h"

#include <functional>
#include <optional>

namespace ZeltGe {

/// Picks the bodies that have all of some attribute bits and none of others; at first every body.
class AttrBodyFilter
{
public:
    AttrBodyFilter() = default;
    AttrBodyFilter(unsigned long required, unsigned long excluded)
        : m_required(required), m_excluded(excluded)
    {}

    bool Accepts(const Body& body) const
    {
        return (body.GetAttributes() & m_required) == m_required && (body.GetAttributes() & m_excluded) == 0;
    }

private:
    unsigned long m_required = 0;
    unsigned long m_excluded = 0;
};

/// Changes a borrowed multi-body. An operation that fails answers false and changes nothing. A boolean or
/// a section that succeeds replaces all faces and edges, and removes the bodies of which nothing is left.
class ZAVEZUDO_EXPORT BodyGeomProcessor
{
public:
    /// `body` must not be null.
    explicit BodyGeomProcessor(MultiBody* body) : m_body(body) {}

    /// The colour of the faces and edges that operations make.
    void SetOperationColor(Polykern::Color color) { m_color = color; }
    /// Only the bodies that the filter accepts take part, of a tool too.
    void SetBodyFilter(const AttrBodyFilter& filter) { m_filter = filter; }
    /// Whether faces of a tool that miss the body's by less than `LengthMM` are made flush with them
    /// first, so that no skin remains. Off at first.
    void SetFaceLifting(bool isOn) { m_liftsFaces = isOn; }
    /// Whether a failed boolean is tried again with both operands' coplanar faces merged. On at first.
    void SetImproveArgs(bool isOn) { m_improvesArgs = isOn; }

    /// A union leaves one body. The other operations act on each body, which stays one even in pieces.
    bool BoolOper(const MultiBody& tool, BoolOperation operation);
    /// Removes the side that the normal points to.
    bool Section(const Polykern::Plane& plane);
    /// Of the pieces on that side, removes only the one nearest to `point`.
    bool LocalSection(const Polykern::Plane& plane, const KvGePoint3d& point);
    /// Gives the operation colour to the faces that lie in `plane` and to both sides of their edges.
    void Colorize(const KvGePlane& plane);

    // These two edit a face of `body` in place: its vertices and edges stay, but for the bridges.

    /// Gives `face` a vertex at `point`: a corner within `LengthMM`, a new one on an edge that near, or a new
    /// one inside. `edge` becomes a half-edge that starts there. False for a point beside the face.
    bool AddVertex(const KvGePoint3d& point, Polykern::Face* face, Body* body, Polykern::Edge*& edge);
    /// Joins the start vertices of two half-edges of `face`, unless an edge does so already. False when
    /// the new edge would leave the face or meet another of its vertices.
    bool AddEdge(Polykern::Edge* from, Polykern::Edge* to, Polykern::Face* face, Body* body);

private:
    using Solids = std::vector<Polykern::Body*>;

    bool Change(const std::function<void(const Solids&)>& change);
    Polykern::Body JoinedTool(const MultiBody& tool) const;
    void Combine(Polykern::Body& solid, Polykern::Body tool, BoolOperation operation) const;

    MultiBody* m_body;
    std::optional<Polykern::Color> m_color;
    AttrBodyFilter m_filter;
    bool m_liftsFaces = false;
    bool m_improvesArgs = true;
};

} // namespace ZeltGe
