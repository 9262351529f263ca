#include "ZelxGeComplexEdgeIterator.h"

#include <utility>

namespace ZelxGe {
namespace {

/// How far the cosine of the angle between two collinear edges may fall short of 1.
constexpr double kCollinearTolerance = 1e-6;
/// How far the end of a run may miss its circle, as it does where a chord was cut short.
constexpr double kArcSlack = 1.0;

} // namespace

ComplexEdgeIterator::Run::Run(const Polykern::Edge& edge)
    : circle(edge.circle()), start(edge.point()), end(edge.endPoint()),
      direction(edge.vector().normalize()), colors{edge.color()}
{}

bool ComplexEdgeIterator::Run::IsContinuedBy(const Run& next) const
{
    if (IsArc() != next.IsArc() || end != next.start)
        return false;
    if (IsArc())
        return circle.isEqual(next.circle);
    return std::abs(direction.dotProduct(next.direction) - 1.0) < kCollinearTolerance;
}

void ComplexEdgeIterator::Run::Append(const Run& next)
{
    end = next.end;
    colors.insert(colors.end(), next.colors.begin(), next.colors.end());
}

bool ComplexEdgeIterator::Run::ToSegment(ZelxASingleSegment3d& segment) const
{
    if (!IsArc()) {
        segment.SetLineSegment(start, end);
        return true;
    }
    const KvGeLine3d axis(circle.center(), KvGeVector3d(circle.axis.direction));
    return segment.SetArcSegment(start, end, axis, kArcSlack);
}

ComplexEdgeIterator::ComplexEdgeIterator(const Polykern::Body* body, bool mergeLines, bool skipSeams)
    : EdgeIterator(body, true, skipSeams), m_mergeLines(mergeLines)
{}

bool ComplexEdgeIterator::GetNextComplexSegment(ZelxASingleSegment3d& segment,
                                                std::vector<unsigned long>& colors, bool& ok)
{
    ok = false;
    std::optional<Run> run = GetEdge() || m_heldBack ? NextRun() : std::nullopt;
    if (!run)
        return false;

    ok = run->ToSegment(segment);
    colors = std::move(run->colors);
    return true;
}

/// A face is left only when nothing of it is held back, so that `IsEnd` never comes too early.
std::optional<ComplexEdgeIterator::Run> ComplexEdgeIterator::NextRun()
{
    std::optional<Run> run;
    while (!run && !IsEnd()) {
        run = NextRunOfFace();
        if (IsEndOfFace() && !m_heldBack)
            NextFace();
    }
    return run;
}

/// Nothing when the run is held back, or the face has no more.
std::optional<ComplexEdgeIterator::Run> ComplexEdgeIterator::NextRunOfFace()
{
    const bool isFirst = IsFirstEdgeOfFace();
    SkipHoles();
    if (IsEndOfFace())
        return std::exchange(m_heldBack, std::nullopt);

    Run run = ReadRun();
    if (isFirst && MayGrow(run)) {
        m_heldBack = std::move(run);
        return std::nullopt;
    }
    if (IsEndOfFace() && m_heldBack && run.IsContinuedBy(*m_heldBack)) {
        run.Append(*m_heldBack);
        m_heldBack.reset();
    }
    return run;
}

ComplexEdgeIterator::Run ComplexEdgeIterator::ReadRun()
{
    Run run(*GetEdge());
    while (true) {
        ++*this;
        SkipHoles();
        if (IsEndOfFace() || !MayGrow(run))
            return run;

        const Run next(*GetEdge());
        if (!run.IsContinuedBy(next))
            return run;
        run.Append(next);
    }
}

/// All that lies between a bridge and its way back belongs to holes.
void ComplexEdgeIterator::SkipHoles()
{
    while (m_mergeLines && !IsEndOfFace() && GetEdge()->isBridge()) {
        SetEdge(GetEdge()->partner());
        ++*this;
    }
}

} // namespace ZelxGe
