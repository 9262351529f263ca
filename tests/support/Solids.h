#pragma once

#include "Polykern.h"

#include <functional>
#include <numbers>
#include <random>
#include <vector>

/// Bodies and placements for the tests and benchmarks of the modeller.
namespace Solids {

using namespace Polykern;

inline constexpr double kPi = std::numbers::pi;

inline Body Box(const Point3d& low, const Point3d& high)
{
    return Body::box(low, high - low);
}

inline Body Prism(const std::vector<Point3d>& base, const Vector3d& vector)
{
    return Body::extrusion(base.data(), nullptr, static_cast<int>(base.size()), vector, vector);
}

/// The area of the regular polygon that stands for a circle.
inline double FacetedArea(double radius, int facets)
{
    return facets * radius * radius * std::sin(2.0 * kPi / facets) / 2.0;
}

inline Vector3d RandomDirection(std::mt19937& random)
{
    std::normal_distribution<double> normal;
    return Vector3d{normal(random), normal(random), normal(random)}.normalize();
}

/// Seed 0 leaves things where they are, odd seeds turn them in plan and even ones in space; all but the
/// first move them up to a kilometre.
inline Transf3d Placement(unsigned seed)
{
    if (seed == 0)
        return {};
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> fraction;
    const Vector3d axis = seed % 2 == 1 ? Vector3d::kZDir : RandomDirection(random);
    const Transf3d turn = Transf3d::rotation({Point3d(), axis}, 2.0 * kPi * fraction(random));
    const Vector3d direction = RandomDirection(random);
    return Transf3d::translation(direction * (1e6 * fraction(random))) * turn;
}

/// The mirror in the plane through `point` across `normal`.
inline Transf3d Mirror(const Point3d& point, const Vector3d& normal)
{
    const Vector3d across = normal.normalize();
    const auto mirrored = [&](const Vector3d& axis) { return axis - across * (2.0 * (axis % across)); };
    const Vector3d shift = across * (2.0 * (point.asVector() % across));
    return Transf3d(Point3d::kNull + shift, mirrored({1, 0, 0}), mirrored({0, 1, 0}), mirrored({0, 0, 1}));
}

inline Body Placed(Body body, const Transf3d& placement)
{
    body.transform(placement);
    return body;
}

/// A slab from the origin: `length` along x, `width` along y and `thickness` up.
inline Body Slab(double length, double width, double thickness)
{
    return Box({0, 0, 0}, {length, width, thickness});
}

/// A prism of `facets` sides round a circle about the vertical through `center`, from `bottom` up to `top`.
inline Body RoundTool(const Point3d& center, double radius, int facets, double bottom, double top)
{
    return Body::cylinder({{center.x, center.y, bottom}, {0, 0, top - bottom}}, radius, facets);
}

/// A box of `side` by `side` about the vertical through `center`, from `bottom` up to `top`.
inline Body SquareTool(const Point3d& center, double side, double bottom, double top)
{
    const double half = side / 2.0;
    return Box({center.x - half, center.y - half, bottom}, {center.x + half, center.y + half, top});
}

/// `body` less each of `tools` in turn.
inline Body Drilled(Body body, const std::vector<Body>& tools)
{
    for (const Body& tool : tools)
        body -= tool;
    return body;
}

/// The same with the body and each tool placed first, so that the subtractions are made where they lie.
inline Body Drilled(const Body& body, const std::vector<Body>& tools, const Transf3d& placement)
{
    Body drilled = Placed(body, placement);
    for (const Body& tool : tools)
        drilled -= Placed(tool, placement);
    return drilled;
}

/// Applies '+', '-' or '*' (union, subtraction, intersection) to `body` with `tool`.
inline void Combine(Body& body, char operation, const Body& tool)
{
    if (operation == '+')
        body += tool;
    else if (operation == '-')
        body -= tool;
    else
        body *= tool;
}

inline Body Combined(Body body, char operation, const Body& tool)
{
    Combine(body, operation, tool);
    return body;
}

/// The half-edges of `body` that pass `test`.
template <class Test>
std::vector<Edge*> EdgesWhere(const Body& body, Test test)
{
    std::vector<Edge*> found;
    for (const Face* face = body.faceList(); face; face = face->next()) {
        for (Edge* edge : face->edges()) {
            if (std::invoke(test, edge))
                found.push_back(edge);
        }
    }
    return found;
}

/// Twice the number of shells less twice the number of handles.
inline int EulerCharacteristic(const Body& body)
{
    return body.vertexCount() - static_cast<int>(EdgesWhere(body, &Edge::isEulerEdge).size()) +
           body.faceCount();
}

} // namespace Solids
