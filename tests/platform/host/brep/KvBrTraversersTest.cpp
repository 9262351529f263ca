#include "KvBrTraversers.h"
#include "KvGeExternalCurve3d.h"
#include "support/Outlines.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

using namespace Outlines;

namespace {

/// An edge as its loop walks it.
struct Edge
{
    KvGePoint3d start;
    KvGePoint3d end;
    std::optional<KvGeCircArc3d> arc;
    bool runsWithCurve = true;
    bool runsWithLoop = true;
};

struct Loop
{
    KvBr::LoopType type;
    std::vector<Edge> edges;
};

KvGeCircArc3d ArcOf(const KvBrEdge& edge)
{
    KvGeCurve3d* curve = nullptr;
    edge.getCurve(curve);
    const std::unique_ptr<KvGeCurve3d> external(curve);
    EXPECT_TRUE(dynamic_cast<KvGeExternalCurve3d&>(*external).isNativeCurve(curve));
    return dynamic_cast<KvGeCircArc3d&>(*std::unique_ptr<KvGeCurve3d>(curve));
}

Edge ReadEdge(const KvBrLoopEdgeTraverser& traverser)
{
    Edge result;
    KvBrEdge edge;
    KvBrVertex vertex;
    KvGe::EntityId type{};
    traverser.getEdge(edge);
    edge.getVertex1(vertex);
    vertex.getPoint(result.start);
    edge.getVertex2(vertex);
    vertex.getPoint(result.end);
    edge.getCurveType(type);
    if (type == KvGe::kCircArc3d)
        result.arc = ArcOf(edge);
    EXPECT_EQ(edge.getOrientToCurve(result.runsWithCurve), KvBr::eOk);
    EXPECT_EQ(traverser.getEdgeOrientToLoop(result.runsWithLoop), KvBr::eOk);
    if (result.runsWithCurve != result.runsWithLoop)
        std::swap(result.start, result.end);
    return result;
}

Loop ReadLoop(const KvBrFaceLoopTraverser& traverser)
{
    Loop result{};
    KvBrLoop loop;
    traverser.getLoop(loop);
    loop.getType(result.type);
    KvBrLoopEdgeTraverser edges;
    for (edges.setLoop(loop); !edges.done(); edges.next())
        result.edges.push_back(ReadEdge(edges));
    return result;
}

std::vector<Loop> ReadLoops(const KvDbRegion& region)
{
    KvBrBrep brep;
    brep.set(region);
    std::vector<Loop> result;
    KvBrBrepFaceTraverser faces;
    for (faces.setBrep(brep); !faces.done(); faces.next()) {
        KvBrFace face;
        faces.getFace(face);
        KvBrFaceLoopTraverser loops;
        for (loops.setFace(face); !loops.done(); loops.next())
            result.push_back(ReadLoop(loops));
    }
    return result;
}

} // namespace

TEST(KvBrTraversers, EdgesComeHeadToTailAndArcsRunAboutTheirOwnNormal)
{
    const std::vector<Loop> loops = ReadLoops(Region({{0, 0}, {4, 0, 1.0}, {4, 2}, {0, 2, -kQuarter}}));
    ASSERT_EQ(loops.size(), 1u);
    const std::vector<Edge>& edges = loops[0].edges;
    ASSERT_EQ(edges.size(), 4u);
    for (std::size_t index = 0; index < edges.size(); ++index) {
        const Edge& edge = edges[index];
        EXPECT_EQ(edge.end, edges[(index + 1) % edges.size()].start);
        ASSERT_EQ(edge.arc.has_value(), index % 2 == 1);
        EXPECT_TRUE(edge.runsWithLoop);
        if (edge.arc) {
            EXPECT_TRUE(edge.runsWithCurve);
            EXPECT_EQ(edge.arc->startPoint(), edge.start);
            EXPECT_EQ(edge.arc->endPoint(), edge.end);
            EXPECT_EQ(edge.arc->normal().z, index == 1 ? 1.0 : -1.0);
        }
    }
}

TEST(KvBrTraversers, LinesRunFromTheirLesserEndAndAHoleRunsAgainstItsEdges)
{
    const KvDbRegion square = Region({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    const KvDbRegion hole = Region({{1, 1}, {3, 1}, {3, 3, 0.5}, {1, 3}});
    const std::vector<Loop> loops = ReadLoops(Combined(square, KvDb::kBoolSubtract, hole));
    ASSERT_EQ(loops.size(), 2u);

    for (const Loop& loop : loops) {
        const std::vector<Edge>& edges = loop.edges;
        ASSERT_EQ(edges.size(), 4u);
        for (std::size_t index = 0; index < edges.size(); ++index) {
            const Edge& edge = edges[index];
            const bool towardsGreaterEnd =
                std::tie(edge.start.x, edge.start.y) < std::tie(edge.end.x, edge.end.y);
            EXPECT_EQ(edge.runsWithLoop, loop.type == KvBr::kLoopExterior) << index;
            EXPECT_EQ(edge.runsWithCurve, edge.arc || towardsGreaterEnd == edge.runsWithLoop) << index;
            EXPECT_EQ(edge.end, edges[(index + 1) % edges.size()].start) << index;
        }
    }

    const std::vector<Edge>& holeEdges = loops[1].edges;
    const auto arc = std::ranges::find_if(holeEdges, [](const Edge& edge) { return edge.arc.has_value(); });
    ASSERT_NE(arc, holeEdges.end());
    EXPECT_EQ(arc->arc->startPoint(), arc->end);
    EXPECT_EQ(arc->arc->endPoint(), arc->start);
}

TEST(KvBrTraversers, ACircleIsOneEdgeButALensIsTwo)
{
    const KvDbRegion lens = Region({{-9, 0, 0.9}, {9, 0, 0.9}});
    const std::vector<Loop> loops = ReadLoops(Combined(lens, KvDb::kBoolSubtract, Region(Circle(1, 1, 2))));
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[0].type, KvBr::kLoopExterior);
    EXPECT_EQ(loops[0].edges.size(), 2u);
    EXPECT_EQ(loops[1].type, KvBr::kLoopInterior);
    ASSERT_EQ(loops[1].edges.size(), 1u);

    const Edge& circle = loops[1].edges[0];
    EXPECT_EQ(circle.start, circle.end);
    EXPECT_EQ(circle.arc->center(), KvGePoint3d(1, 1, 0));
    EXPECT_NEAR(circle.arc->length(), 4 * KvGe::kPi, 1e-12);
}

TEST(KvBrTraversers, WhatWasNeverSetHasNoParts)
{
    KvBrFaceLoopTraverser loops;
    KvBrLoop loop;
    EXPECT_EQ(loops.setFace(KvBrFace()), KvBr::eUninitialisedObject);
    EXPECT_TRUE(loops.done());
    EXPECT_EQ(loops.getLoop(loop), KvBr::eUninitialisedObject);
    EXPECT_TRUE(ReadLoops(KvDbRegion()).empty());
}
