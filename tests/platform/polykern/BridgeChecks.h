#pragma once

// Checks of how the faces of a body are bridged, where the bridges may lie wherever they have a clear view.

#include "SolidChecks.h"

#include "bridging/Bridges.h"
#include "detail/OrientedBox.h"
#include "detail/SameBits.h"
#include "detail/Topology.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace Solids {

/// A contour by its points, to the bit, from its least point on, as its first corner does not matter.
using ContourPoints = std::vector<std::array<double, 3>>;

/// The contours of each face, in the order of the faces, each face's contours sorted.
inline std::vector<std::vector<ContourPoints>> ContoursOfFaces(const Body& body)
{
    std::vector<std::vector<ContourPoints>> faces;
    for (const Face* face = body.faceList(); face; face = face->next()) {
        std::vector<ContourPoints>& contours = faces.emplace_back();
        for (const std::vector<Edge*>& contour : face->contours()) {
            ContourPoints& points = contours.emplace_back();
            for (const Edge* edge : contour)
                points.push_back({edge->point().x, edge->point().y, edge->point().z});
            std::rotate(points.begin(), std::min_element(points.begin(), points.end()), points.end());
        }
        std::sort(contours.begin(), contours.end());
    }
    return faces;
}

/// Whether the bodies have the same faces, in any order, with the same contours to the bit, wherever
/// their bridges lie.
inline testing::AssertionResult HaveTheSameContours(const Body& body, const Body& other)
{
    std::vector<std::vector<ContourPoints>> faces = ContoursOfFaces(body);
    std::vector<std::vector<ContourPoints>> otherFaces = ContoursOfFaces(other);
    std::sort(faces.begin(), faces.end());
    std::sort(otherFaces.begin(), otherFaces.end());
    if (faces == otherFaces)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the faces or their contours differ";
}

/// Whether the bodies have the same faces, in any order, with the same contours, each point within
/// `tolerance` of the other's along each axis, wherever their bridges lie: where one of them overlaid a
/// long outline whole, its frame may have moved a corner far from the tool by its last bits.
inline testing::AssertionResult HaveTheSameContoursWithin(const Body& body, const Body& other,
                                                          double tolerance)
{
    std::vector<std::vector<ContourPoints>> faces = ContoursOfFaces(body);
    std::vector<std::vector<ContourPoints>> otherFaces = ContoursOfFaces(other);
    std::sort(faces.begin(), faces.end());
    std::sort(otherFaces.begin(), otherFaces.end());
    const auto isNear = [tolerance](const std::array<double, 3>& point,
                                    const std::array<double, 3>& otherPoint) {
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(point[axis] - otherPoint[axis]) > tolerance)
                return false;
        }
        return true;
    };
    const auto areNear = [&](const ContourPoints& contour, const ContourPoints& otherContour) {
        return std::equal(contour.begin(), contour.end(), otherContour.begin(), otherContour.end(), isNear);
    };
    const auto areSameFaces = [&](const std::vector<ContourPoints>& face,
                                  const std::vector<ContourPoints>& otherFace) {
        return std::equal(face.begin(), face.end(), otherFace.begin(), otherFace.end(), areNear);
    };
    if (std::equal(faces.begin(), faces.end(), otherFaces.begin(), otherFaces.end(), areSameFaces))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the faces or their contours differ";
}

/// Whether the segments cross or one touches the other anywhere but at an end that both share, seen in
/// the plane across `dropped`, the axis that the face's normal leans along most.
inline bool Meet(const Point3d& from, const Point3d& to, const Point3d& otherFrom, const Point3d& otherTo,
                 int dropped)
{
    const auto flat = [dropped](const Point3d& point) {
        const std::array<double, 3> all{point.x, point.y, point.z};
        return std::array<double, 2>{all[(dropped + 1) % 3], all[(dropped + 2) % 3]};
    };
    const auto [ax, ay] = flat(from);
    const auto [bx, by] = flat(to);
    const auto [cx, cy] = flat(otherFrom);
    const auto [dx, dy] = flat(otherTo);
    const auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    const double length = std::hypot(bx - ax, by - ay) + std::hypot(dx - cx, dy - cy);
    const double touch = 1e-9 * length * length;
    const double c = side(ax, ay, bx, by, cx, cy);
    const double d = side(ax, ay, bx, by, dx, dy);
    const double a = side(cx, cy, dx, dy, ax, ay);
    const double b = side(cx, cy, dx, dy, bx, by);
    const auto isShared = [](const Point3d& one, const Point3d& other) {
        return one.x == other.x && one.y == other.y && one.z == other.z;
    };
    const auto liesOn = [&](double sideOf, double px, double py, double sx, double sy, double ex, double ey) {
        return std::abs(sideOf) <= touch && (px - sx) * (px - ex) + (py - sy) * (py - ey) <= 0.0;
    };
    if (!isShared(otherFrom, from) && !isShared(otherFrom, to) && liesOn(c, cx, cy, ax, ay, bx, by))
        return true;
    if (!isShared(otherTo, from) && !isShared(otherTo, to) && liesOn(d, dx, dy, ax, ay, bx, by))
        return true;
    if (!isShared(from, otherFrom) && !isShared(from, otherTo) && liesOn(a, ax, ay, cx, cy, dx, dy))
        return true;
    if (!isShared(to, otherFrom) && !isShared(to, otherTo) && liesOn(b, bx, by, cx, cy, dx, dy))
        return true;
    return ((c > touch && d < -touch) || (c < -touch && d > touch)) &&
           ((a > touch && b < -touch) || (a < -touch && b > touch));
}

/// Whether every face has one bridge fewer than contours, and no bridge crosses or touches another edge
/// of its face but at the ends that they share.
inline testing::AssertionResult HasClearBridges(const Body& body)
{
    int index = 0;
    for (const Face* face = body.faceList(); face; face = face->next(), ++index) {
        const std::vector<Edge*> edges = face->edges();
        std::vector<const Edge*> bridges;
        for (const Edge* edge : edges) {
            if (edge->isBridge() && edge < edge->partner())
                bridges.push_back(edge);
        }
        if (bridges.size() + 1 != face->contours().size())
            return testing::AssertionFailure() << "face " << index << " has " << bridges.size()
                                               << " bridges for " << face->contours().size() << " contours";
        const Vector3d& normal = face->plane().normal;
        const std::array<double, 3> lean{std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)};
        const int dropped = static_cast<int>(std::max_element(lean.begin(), lean.end()) - lean.begin());
        for (const Edge* bridge : bridges) {
            for (const Edge* edge : edges) {
                if (edge == bridge || edge == bridge->partner())
                    continue;
                if (Meet(bridge->point(), bridge->endPoint(), edge->point(), edge->endPoint(), dropped))
                    return testing::AssertionFailure() << "face " << index << ": a bridge meets another edge";
            }
        }
    }
    return testing::AssertionSuccess();
}

/// `HaveTheSameContours` with the faces bridged afresh, and `HasClearBridges`.
inline testing::AssertionResult IsSoundlyBridgedAs(const Body& body, const Body& fresh)
{
    if (testing::AssertionResult same = HaveTheSameContours(body, fresh); !same)
        return same;
    return HasClearBridges(body);
}

/// Takes the bridges out of every face of `body` that has holes and bridges its contours afresh, as
/// though no boolean had bridged them before; the body forgets what its last boolean kept.
inline void BridgeAfresh(Body& body)
{
    Topology& topology = Topology::of(std::as_const(body));
    for (Face& face : topology.faces()) {
        if (face.contours().size() > 1)
            bridging::bridgeContours(topology, &face, bridging::unbridge(topology, &face));
    }
    Topology::of(std::as_const(body)).caches().farGroupsChanged();
}

/// A bridge by the points that it joins.
using BridgeEnds = std::array<Point3d, 2>;

inline bool IsSameBridge(const BridgeEnds& one, const BridgeEnds& other)
{
    return (isSameBits(one[0].asVector(), other[0].asVector()) &&
            isSameBits(one[1].asVector(), other[1].asVector())) ||
           (isSameBits(one[0].asVector(), other[1].asVector()) &&
            isSameBits(one[1].asVector(), other[0].asVector()));
}

/// Whether each bridge of `before` between two holes that lies, with both of them, farther than
/// `margin` from the box of `tool` is a bridge of `after` still: a boolean with `tool` keeps the bridges
/// that it does not come near.
inline testing::AssertionResult KeepsBridgesAwayFrom(const Face& before, const Face& after, const Body& tool,
                                                     double margin)
{
    OrientedBox toolBox;
    for (const Vertex* vertex = tool.vertexList(); vertex; vertex = vertex->next())
        toolBox.add(vertex->point().asVector());
    const std::vector<std::vector<Edge*>> contours = before.contours();
    std::vector<OrientedBox> boxes(contours.size());
    for (std::size_t contour = 0; contour < contours.size(); ++contour) {
        for (const Edge* edge : contours[contour])
            boxes[contour].add(edge->point().asVector());
    }
    const auto holeBoxAt = [&](const Vertex* vertex) -> const OrientedBox* {
        for (std::size_t contour = 1; contour < contours.size(); ++contour) {
            for (const Edge* edge : contours[contour]) {
                if (edge->vertex() == vertex)
                    return &boxes[contour];
            }
        }
        return nullptr;
    };
    std::vector<BridgeEnds> kept;
    for (const Edge* edge : after.edges()) {
        if (edge->isBridge())
            kept.push_back({edge->point(), edge->endPoint()});
    }
    int expected = 0;
    for (const Edge* edge : before.edges()) {
        if (!edge->isBridge() || edge > edge->partner())
            continue;
        const OrientedBox* from = holeBoxAt(edge->vertex());
        const OrientedBox* to = holeBoxAt(edge->partner()->vertex());
        OrientedBox way;
        way.add(edge->point().asVector());
        way.add(edge->endPoint().asVector());
        if (!from || !to || from->gapTo(toolBox) <= margin || to->gapTo(toolBox) <= margin ||
            way.gapTo(toolBox) <= margin)
            continue;
        ++expected;
        const BridgeEnds ends{edge->point(), edge->endPoint()};
        if (std::none_of(kept.begin(), kept.end(),
                         [&](const BridgeEnds& other) { return IsSameBridge(ends, other); }))
            return testing::AssertionFailure()
                   << "a bridge from " << ends[0].x << ", " << ends[0].y << " is gone";
    }
    if (expected == 0)
        return testing::AssertionFailure() << "no bridge lies away from the tool";
    return testing::AssertionSuccess();
}

} // namespace Solids
