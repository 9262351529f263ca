/*
 * Joins lapped bars, given in order, into one bar in the target. The constructor turns each source
 * into a segment list, and Run first looks for the lap between each bar and the next, reversing a
 * bar where the directions disagree. The junctions found then decide which corners are copied and
 * between which segments the overlaps are measured, so they must be complete before either step.
 * Run appends to them without clearing them, so one object serves for one run. The target may
 * itself be one of the sources.
 */
#include "detail/ZelrBarJoin.h"

#include "HwISvAlgo.h"
#include "KvGeCircArc3d.h"
#include "KvGeLines.h"
#include "ReGeArc.h"
#include "ZELTJobSettings.h"

#include <algorithm>
#include <array>

using namespace Zelr;

namespace {

constexpr int kNoSegment = -1;

HwIDataSegmentList SegmentsOf(ZelrHwIData bar)
{
    // The segment list gets a radius of 0 unless the job works with bending radii. A hook no
    // longer than the tolerance counts as none, so the body then begins with the very first
    // segment.
    const bool withBends = REINF_JOBSET().radiusMode == ZelrJobSettings::kBendingRadius;
    const double radius = withBends ? bar.Get(Steel::kRealDiameter) : 0.0;
    const double tolerance = ZELR_EPSILON().vector;
    return {radius, bar.GetData(), 0, bar.Get(Hooks::kStartLength) > tolerance,
            bar.Get(Hooks::kEndLength) > tolerance};
}

struct SegmentPoints
{
    KvGePoint3d first;
    KvGePoint3d middle;
    KvGePoint3d last;
};

SegmentPoints PointsOf(const ReGeSegmentOperations& segment)
{
    SegmentPoints points;
    segment.GetAbsPoints(points.first, points.middle, points.last);
    return points;
}

/// For an arc, that of its chord.
KvGeVector3d SegmentDirection(const ReGeSegmentOperations& segment)
{
    const SegmentPoints points = PointsOf(segment);
    return (points.last - points.first).normal();
}

bool PointOnSegment(const KvGePoint3d& point, const ReGeSegmentOperations& segment)
{
    const auto [first, middle, last] = PointsOf(segment);
    switch (segment.GetSegType()) {
    case ReGeSegmentOperations::kLine:
        return KvGeLineSeg3d(first, last).distanceTo(point) < ZELR_EPSILON().vector;
    case ReGeSegmentOperations::kArc:
        return KvGeCircArc3d(first, middle, last).distanceTo(point) < ZELR_EPSILON().vector;
    default:
        return false;
    }
}

/// The tip of a bar, which is that of its hook when it has one.
struct BarEnd
{
    KvGePoint3d point;
    // Points along the bar from its start to its end at both tips, so it leads into the bar at the
    // start and out of it at the end.
    KvGeVector3d direction;
};

struct StartAndEnd
{
    BarEnd start;
    BarEnd end;
};

StartAndEnd BarEnds(const HwIDataSegmentList& bar)
{
    const ReGeSegmentOperations& first = bar.GetSegOper(0);
    // Needs at least one segment, or the index would be -1; HasUsableBars sees to that before any
    // junction is sought.
    const ReGeSegmentOperations& last = bar.GetSegOper(bar.GetRSegNum() - 1);
    return {{PointsOf(first).first, SegmentDirection(first)}, {PointsOf(last).last, SegmentDirection(last)}};
}

/// The body of a bar is its segments without the hooks.
int BodyCount(const HwIDataSegmentList& bar)
{
    // Each hook flag counts as 0 or 1: five segments with a hook at both ends leave a body of
    // three.
    return bar.GetRSegNum() - bar.HasHook1() - bar.HasHook2();
}

const ReGeSegmentOperations& BodySegment(const HwIDataSegmentList& bar, int index)
{
    // Body indexes skip the start hook, so with one, body index 0 is segment 1 of the list.
    return bar.GetSegOper(index + bar.HasHook1());
}

int FindInBody(const HwIDataSegmentList& bar, const KvGePoint3d& point)
{
    // The first match wins: a point on the corner between segments 1 and 2 gives 1.
    for (int index = 0; index < BodyCount(bar); ++index) {
        if (PointOnSegment(point, BodySegment(bar, index)))
            return index;
    }
    return kNoSegment;
}

bool RunsAgainst(const ReGeSegmentOperations& segment, const BarEnd& end)
{
    // True only for opposite directions; a segment that crosses the end at an angle does not count
    // as running against it.
    return (-SegmentDirection(segment)).isEqualTo(end.direction);
}

/// 0 where a line meets an arc.
double OverlapOf(const ReGeSegmentOperations& leading, const ReGeSegmentOperations& following)
{
    if (leading.GetSegType() != following.GetSegType())
        return 0.0;

    const ReGeExtends lead = leading.GetExtends();
    const ReGeExtends follow = following.GetExtends();
    // Lines that overlap share the stretch from the start of the following one to the end of the
    // leading one: an end at 1000 and a start at 800 give 200.
    if (leading.GetSegType() == ReGeSegmentOperations::kLine)
        return lead.last.distanceTo(follow.first);
    // Both arcs together count the shared part twice, so taking away the one arc that spans them
    // leaves the overlap: 300 + 400 - 600 = 100.
    return lead.length + follow.length - ReGeArc(lead.first, lead.middle, follow.last, 0.0, 1).GetLength();
}

/// The values of one corner of a polygon.
class PointRecord
{
public:
    PointRecord(ZelrHwIData bar, int index, const KvGeMatrix3d& toTarget)
        : m_points(Read(bar, index, kPoints)), m_longs(Read(bar, index, kLongs)),
          m_doubles(Read(bar, index, kDoubles))
    {
        // Only the points depend on the frame; the flags and lengths are carried over unchanged.
        for (KvGePoint3d& point : m_points)
            point.transformBy(toTarget);
    }

    void WriteTo(ZelrHwIData bar, int index) const
    {
        Write(bar, index, kPoints, m_points);
        Write(bar, index, kLongs, m_longs);
        Write(bar, index, kDoubles, m_doubles);
    }

private:
    // These three arrays name the parameters that survive a join. A further corner parameter has
    // to be listed here under its value type, or it is not copied.
    static constexpr std::array kPoints{Polygon::kPoint, Polygon::kArcPoint, Polygon::kAuxiliaryPoint};
    static constexpr std::array kLongs{Polygon::kSegmentType, Polygon::kHasCover, Polygon::kHasSideCover,
                                       Polygon::kSegmentCode, Polygon::kIsMarked, Polygon::kSegmentFlags};
    static constexpr std::array kDoubles{Polygon::kCover, Polygon::kSideCover, Polygon::kSegmentValue};

    template <class Value, std::size_t Count>
    static std::array<Value, Count> Read(ZelrHwIData bar, int index,
                                         const std::array<Field<Value>, Count>& fields)
    {
        std::array<Value, Count> values{};
        for (std::size_t position = 0; position < Count; ++position)
            bar.Read(fields[position][index], values[position]);
        return values;
    }

    template <class Value, std::size_t Count>
    static void Write(ZelrHwIData bar, int index, const std::array<Field<Value>, Count>& fields,
                      const std::array<Value, Count>& values)
    {
        for (std::size_t position = 0; position < Count; ++position)
            bar.Set(fields[position][index], values[position]);
    }

    std::array<KvGePoint3d, kPoints.size()> m_points;
    std::array<long, kLongs.size()> m_longs;
    std::array<double, kDoubles.size()> m_doubles;
};

/// A value that the source lacks is written as 0 or the empty text.
template <class... Values>
void Overwrite(ZelrHwIData target, ZelrHwIData source, Field<Values>... fields)
{
    (target.Set(fields, source.Get(fields)), ...);
}

} // namespace

void ZelrBarJoin::SourceBar::Reverse()
{
    segments.Reverse();
    // Marks the geometry as the bar's own. This is written to the source's data, so it remains
    // even when Run then finds that the bars do not join.
    data.Set(kGeometryState, 0);
}

ZelrBarJoin::ZelrBarJoin(HwIData* target, const std::vector<HwIData*>& sources)
    : m_target(target), m_sharpCorners(REINF_JOBSET().radiusMode == ZelrJobSettings::kSharpCorners)
{
    m_bars.reserve(sources.size());
    for (HwIData* source : sources)
        m_bars.push_back({source, SegmentsOf(source)});
}

long ZelrBarJoin::Run()
{
    // Both checks come before the corners, lengths and common values are written, so bars that do
    // not join leave these as they were in the target.
    if (!HasUsableBars() || !BuildJunctions())
        return HwISvAlgo::kBarsDoNotJoin;

    CopyPoints();
    ComputeLengths();
    CopyCommonValues();
    m_target.Set(kShapeState, 0);
    return HwISvAlgo::kSuccess;
}

bool ZelrBarJoin::HasUsableBars() const
{
    const auto hasBody = [](const SourceBar& bar) { return BodyCount(bar.segments) > 0; };
    // A single bar is enough: it needs no junction and is copied whole.
    return m_target && !m_bars.empty() && std::ranges::all_of(m_bars, hasBody);
}

bool ZelrBarJoin::BuildJunctions()
{
    for (std::size_t index = 1; index < m_bars.size(); ++index) {
        const ZelrBarJunction junction = FindJunction(m_bars[index - 1], m_bars[index]);
        // The second bar must start on the body of the first, and the first must end on the first
        // body segment of the second. The lap thus lies within one segment of the second bar,
        // which lets CopyPoints drop just that bar's corner 0.
        if (junction.inFirstBar == kNoSegment || junction.inSecondBar != 0)
            return false;
        m_junctions.push_back(junction);
    }
    return true;
}

ZelrBarJunction ZelrBarJoin::FindJunction(SourceBar& first, SourceBar& second)
{
    // The end as it was drawn counts, even when the bar is reversed next.
    const KvGePoint3d endOfFirst = BarEnds(first.segments).end.point;
    const int inFirstBar = AlignAndFindStart(first, second);
    return {inFirstBar, FindInBody(second.segments, endOfFirst)};
}

/// Reverses the bar that is drawn backwards, if one is, and answers where `second` starts on `first`.
int ZelrBarJoin::AlignAndFindStart(SourceBar& first, SourceBar& second)
{
    const auto [start, end] = BarEnds(second.segments);
    if (const int index = FindInBody(first.segments, start.point); index != kNoSegment) {
        if (!RunsAgainst(BodySegment(first.segments, index), start))
            return index;
        first.Reverse();
        // Reversing counts the body from the other end: in a body of three segments, index 0
        // becomes 2.
        return BodyCount(first.segments) - 1 - index;
    }

    const int index = FindInBody(first.segments, end.point);
    // When the end of the second bar lies on the first and the two run in opposite directions,
    // reversing the second makes that end its start. The index belongs to the first bar and stays
    // valid.
    if (index != kNoSegment && RunsAgainst(BodySegment(first.segments, index), end))
        second.Reverse();
    return index;
}

void ZelrBarJoin::CopyPoints() const
{
    // All is read before anything is written, since the target may be one of the bars.
    const KvGeMatrix3d worldToTarget = m_target.Get(kFrame).inverse();
    std::vector<PointRecord> records;
    for (std::size_t index = 0; index < m_bars.size(); ++index) {
        const ZelrHwIData bar = m_bars[index].data;
        // Takes a point from its bar's frame to the world and from there into the target's frame.
        const KvGeMatrix3d toTarget = worldToTarget * bar.Get(kFrame);
        const bool isLast = index == m_junctions.size();
        const int lastPoint = isLast ? bar.Count(Polygon::kAttribute) - 1 : m_junctions[index].inFirstBar;
        // The corners at the lap are left out, as the segment runs on through it. If two bars of
        // three corners meet at segment 1 of the first, corners 0 and 1 of the first and 1 and 2
        // of the second remain. A straight bar in the middle has index 0 and adds no corner.
        for (int point = index == 0 ? 0 : 1; point <= lastPoint; ++point)
            records.emplace_back(bar, point, toTarget);
    }

    const int count = static_cast<int>(records.size());
    m_target.SetAttrNum(Polygon::kAttribute, count);
    for (int index = 0; index < count; ++index)
        records[index].WriteTo(m_target, index);
}

void ZelrBarJoin::ComputeLengths() const
{
    std::vector<double> barsAndOverlaps;
    std::vector<double> segmentLengths;
    for (std::size_t index = 0; index < m_bars.size(); ++index) {
        const HwIDataSegmentList& bar = m_bars[index].segments;
        if (index > 0) {
            const ZelrBarJunction& junction = m_junctions[index - 1];
            barsAndOverlaps.push_back(OverlapOf(BodySegment(m_bars[index - 1].segments, junction.inFirstBar),
                                                BodySegment(bar, junction.inSecondBar)));
        }
        // The list alternates, so n bars give 2n - 1 values: bars of 3000 and 2500 that overlap by
        // 500 give 3000, 500, 2500.
        barsAndOverlaps.push_back(bar.GetLength(segmentLengths, m_sharpCorners));
    }

    m_target.Set(kLapMode, 0);
    m_target.SetList(kLapLengths, barsAndOverlaps);
}

void ZelrBarJoin::CopyCommonValues() const
{
    // The first bar decides the steel, length mode and position of the whole; the other bars'
    // values are not compared with it.
    const ZelrHwIData first = m_bars.front().data;
    Overwrite(m_target, first, Steel::kGrade, Steel::kDiameterName, Steel::kDiameter, Steel::kRealDiameter,
              Steel::kType, Laying::kLengthMode, Laying::kPosition);
    Overwrite(m_target, first, Hooks::kStartLength, Hooks::kStartAngle);
    // Only the outer hooks are kept: the start hook of the first bar and the end hook of the last.
    // Hooks at the laps are not carried over.
    Overwrite(m_target, m_bars.back().data, Hooks::kEndLength, Hooks::kEndAngle);
}
