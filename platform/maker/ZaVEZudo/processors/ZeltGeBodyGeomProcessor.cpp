/*
 * Applies booleans and cuts to the bodies of a multi-body that pass the filter. These run through
 * `Change`, which works on a copy and puts it in place of the original only after success, so the
 * helpers may throw halfway. `Combine` performs a single boolean, with optional face lifting and a
 * second attempt. Colouring and the adding of vertices and edges bypass `Change` and edit the
 * bodies in place, which keeps the caller's face and edge pointers usable.
 */
#include "ZeltGeBodyGeomProcessor.h"

#include "PolykernErrorCode.h"
#include "PolykernFaults.h"
#include "ZeltGeConvert.h"
#include "ZeltGeEpsilon.h"
#include "ZeltGeScopes.h"
#include "detail/SolidOperations.h"

#include <utility>

namespace ZeltGe {
namespace {

void Apply(Polykern::Body& solid, const Polykern::Body& tool, BoolOperation operation)
{
    switch (operation) {
    case eUnite:
        solid += tool;
        return;
    case eSubtract:
        solid -= tool;
        return;
    case eIntersect:
        solid *= tool;
        return;
    }
    // A value outside the three operations becomes an ordinary failure, which `Change` reports as
    // false.
    throw Polykern::eBadArgument;
}

} // namespace

bool BodyGeomProcessor::BoolOper(const MultiBody& tool, BoolOperation operation)
{
    if (operation != eUnite) {
        return Change([&](const Solids& solids) {
            // Joined inside the change, so that an error in joining is also caught and the
            // operation colour is in force.
            const Polykern::Body joinedTool = JoinedTool(tool);
            for (Polykern::Body* solid : solids)
                Combine(*solid, joinedTool, operation);
        });
    }

    return Change([&](const Solids& solids) {
        Polykern::Body& united = *solids.front();
        // Each further body is emptied as it is merged into the first, and `Change` then erases
        // the empty ones: of A, B and C only A remains.
        for (Polykern::Body* other : std::span(solids).subspan(1))
            united += std::exchange(*other, {});
        Combine(united, JoinedTool(tool), eUnite);
    });
}

bool BodyGeomProcessor::Section(const Polykern::Plane& plane)
{
    const auto section = [&](const Solids& solids) {
        for (Polykern::Body* solid : solids)
            *solid -= plane;
    };
    return plane.isValid() && Change(section);
}

bool BodyGeomProcessor::LocalSection(const Polykern::Plane& plane, const KvGePoint3d& point)
{
    return plane.isValid() && Change([&](const Solids& solids) { RemoveNearestLump(solids, plane, point); });
}

void BodyGeomProcessor::Colorize(const KvGePlane& plane)
{
    for (Body& body : m_body->Bodies()) {
        if (!m_filter.Accepts(body))
            continue;
        for (Polykern::Face* face : Polykern::findFace(body.PolykernBody(), Convert(plane)))
            face->setColor(m_color.value_or(Polykern::gDefaultColor), true, true);
    }
}

bool BodyGeomProcessor::AddVertex(const KvGePoint3d& point, Polykern::Face* face, Body* body,
                                  Polykern::Edge*& edge)
{
    Polykern::faults::countCall();
    // A null or rejected body ends the test early, and `edge` is assigned only if the modeller
    // succeeds.
    return body && m_filter.Accepts(*body) &&
           Polykern::succeeds([&] { edge = body->PolykernBody().addVertex(face, point, g_eps.LengthMM()); });
}

bool BodyGeomProcessor::AddEdge(Polykern::Edge* from, Polykern::Edge* to, Polykern::Face* face, Body* body)
{
    Polykern::faults::countCall();
    if (!body || !m_filter.Accepts(*body) || !from || from->face() != face)
        return false;
    return Polykern::succeeds([&] { body->PolykernBody().addEdge(from, to); });
}

/// Runs `change` on copies of the accepted solids, of which it gets at least an empty one, and keeps
/// them if it succeeds.
bool BodyGeomProcessor::Change(const std::function<void(const Solids&)>& change)
{
    MultiBody changed = *m_body;
    Solids solids;
    for (Body& body : changed.Bodies()) {
        if (m_filter.Accepts(body))
            solids.push_back(body.PolykernBodyPtr());
    }
    // With no accepted body, a union still needs something to add the tool to; after a subtraction
    // this body is still empty and is erased below. Growing the list here cannot break pointers in
    // `solids`, because there are none yet.
    if (solids.empty())
        solids.push_back(changed.Bodies().emplace_back().PolykernBodyPtr());

    const DefaultColorScope color(m_color.value_or(Polykern::gDefaultColor));
    if (!Polykern::succeeds([&] { change(solids); }))
        return false;

    std::erase_if(changed.Bodies(), [](const Body& body) { return body.PolykernBody().isEmpty(); });
    *m_body = std::move(changed);
    return true;
}

Polykern::Body BodyGeomProcessor::JoinedTool(const MultiBody& tool) const
{
    Polykern::Body joined;
    for (const Body& body : tool.Bodies()) {
        if (m_filter.Accepts(body))
            joined += body.PolykernBody();
    }
    // Coloured after joining, so that all parts of the tool get the operation colour; without one
    // they keep their own.
    if (m_color)
        joined.setColor(*m_color, true);
    return joined;
}

void BodyGeomProcessor::Combine(Polykern::Body& solid, Polykern::Body tool, BoolOperation operation) const
{
    // Lifting depends on the solid at hand, which is why `tool` is taken by value and each solid
    // starts from the unlifted tool.
    if (m_liftsFaces)
        tool = WithLiftedFaces(std::move(tool), solid);

    try {
        Apply(solid, tool, operation);
    } catch (Polykern::ErrorCode) {
        if (!m_improvesArgs)
            throw;
        // Merging alters both operands even if the second attempt throws too; that is harmless
        // because `solid` belongs to the copy made in `Change` and `tool` is local.
        solid.mergeCoplanarEntities();
        tool.mergeCoplanarEntities();
        Apply(solid, tool, operation);
    }
}

} // namespace ZeltGe
