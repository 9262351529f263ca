/*
 * Turns a bar's stored polygon and hook values into a run of world segments, and writes results
 * back to bar data. The polygon and the data are held separately: BuildSegments joins them, taking
 * the corners from the polygon and the hooks and frame from the data. Whatever replaces either
 * must therefore call BuildSegments again, or lengths and segment queries describe the old bar.
 */
#include "HwIDataSegmentList.h"

#include "KvGeAngles.h"

#include <cmath>
#include <numeric>

using namespace Zelr;

namespace {

/// How much shorter the bend is than the corner. A sharper turn counts as a right angle.
double SavedByBend(const ReGeExtends& before, const ReGeExtends& after, double radius)
{
    // The two tangent lengths at a corner are 2r·tan(turn/2) and the arc is r·turn. For r = 10 and
    // a right angle that saves 10 · (2 - 1.571) = 4.29; a straight joint saves nothing. The cap
    // matters because the tangent grows without bound towards a half turn.
    const double turn = std::min(before.lastTangent.angleTo(after.firstTangent), KvGe::kHalfPi);
    return radius * (2 * std::tan(turn / 2) - turn);
}

/// Reverses the field's values but for the last `kept` ones.
template <class Value>
void ReverseList(ZelrHwIData bar, Field<Value> field, int kept)
{
    std::vector<Value> values = bar.GetList(field);
    // Without this check a list shorter than `kept` would put the end of the range before its
    // beginning.
    if (std::ssize(values) > kept)
        std::reverse(values.begin(), values.end() - kept);
    bar.SetList(field, values);
}

/// The last corner starts no segment.
template <class... Values>
void ReverseSegmentValues(ZelrHwIData bar, Field<Values>... fields)
{
    (ReverseList(bar, fields, 1), ...);
}

void Exchange(ZelrHwIData bar, DoubleField first, DoubleField second, double sign)
{
    // Saved first, because the next line overwrites it.
    const double firstValue = bar.Get(first);
    bar.Set(first, sign * bar.Get(second));
    bar.Set(second, sign * firstValue);
}

} // namespace

HwIDataSegmentList::HwIDataSegmentList(double radius, HwIData* data, long /*mode*/, bool hasHook1,
                                       bool hasHook2)
    : m_radius(radius), m_data(data), m_hasHook1(hasHook1), m_hasHook2(hasHook2),
      m_polygon(ZelrPolygon::Of(data))
{
    BuildSegments();
}

void HwIDataSegmentList::Create(HwIData* realBar, double radius)
{
    // The data set earlier stays in place, so the hooks and the frame still come from there and
    // not from the real bar.
    m_radius = radius;
    m_polygon = ZelrPolygon::Of(realBar);
    BuildSegments();
}

void HwIDataSegmentList::SetObject(HwIData* data)
{
    // The polygon is not read again; just the hooks and the frame's normal change.
    m_data = data;
    BuildSegments();
}

double HwIDataSegmentList::GetLength(std::vector<double>& lengths, bool sharpCorners) const
{
    lengths.clear();
    for (const ReGeSegmentOperations& segment : m_segments)
        lengths.push_back(segment.GetExtends().length);

    // Each corner's saving is split between its two neighbours. Segments of 100 and 50 at a right
    // angle with radius 10 become 97.85 and 47.85, so an inner segment is shortened twice.
    for (std::size_t next = 1; !sharpCorners && next < m_segments.size(); ++next) {
        const double saved =
            SavedByBend(m_segments[next - 1].GetExtends(), m_segments[next].GetExtends(), m_radius);
        lengths[next - 1] -= saved / 2;
        lengths[next] -= saved / 2;
    }
    return std::accumulate(lengths.begin(), lengths.end(), 0.0);
}

void HwIDataSegmentList::Reverse()
{
    using namespace Polygon;

    ReverseList(m_data, kPoint, 0);
    // With corners A B C D the values belong to AB, BC, CD and a spare. Reversing the points makes
    // the order CD, BC, AB, while the spare has to stay last.
    ReverseSegmentValues(m_data, kSegmentType, kArcPoint, kAuxiliaryPoint, kHasCover, kHasSideCover, kCover,
                         kSideCover, kSegmentCode, kSegmentValue, kIsMarked, kSegmentFlags);
    Exchange(m_data, Hooks::kStartLength, Hooks::kEndLength, 1.0);
    // Seen from the other direction right becomes left, so the angles change sign as they change
    // ends; lengths do not.
    Exchange(m_data, Hooks::kStartAngle, Hooks::kEndAngle, -1.0);
    std::swap(m_hasHook1, m_hasHook2);

    // The stored corners have just been reordered, so the copy held here is out of date. This also
    // replaces a polygon taken over by Create.
    m_polygon = ZelrPolygon::Of(m_data);
    BuildSegments();
}

void HwIDataSegmentList::SetToAbstr(HwIData* bar, long /*mode*/) const
{
    m_polygon.StoreIn(bar);
}

void HwIDataSegmentList::SetHooksToAbstr(HwIData* bar, long /*mode*/) const
{
    const ZelrHwIData data = bar;
    if (!m_hasHook1) {
        data.Set(Hooks::kStartLength, 0.0);
        data.Set(Hooks::kStartAngle, 0.0);
    }
    if (!m_hasHook2) {
        data.Set(Hooks::kEndLength, 0.0);
        data.Set(Hooks::kEndAngle, 0.0);
    }
}

void HwIDataSegmentList::SetToBound(HwIData* bar) const
{
    std::vector<KvGePoint3d> starts;
    std::vector<KvGePoint3d> ends;
    // Uses the polygon's own segments, since m_segments would bring in the hooks.
    for (const ReGeSegmentOperations& segment : m_polygon.Segments()) {
        starts.push_back(segment.GetExtends().first);
        ends.push_back(segment.GetExtends().last);
    }

    const ZelrHwIData shapeData = ZelrHwIData(bar).Get(kShapeData);
    shapeData.SetList(Segments::kStart, starts);
    shapeData.SetList(Segments::kEnd, ends);
}

void HwIDataSegmentList::BuildSegments()
{
    m_segments = m_polygon.Segments();
    if (m_segments.empty())
        return;

    const KvGeVector3d normal = (m_data.Get(kFrame) * KvGeVector3d::kZAxis).normal();
    if (m_hasHook1) {
        // Must be a copy: inserting at the front moves the segments that a reference would point
        // into.
        const ReGeExtends start = m_segments.front().GetExtends();
        // Starts out pointing backwards along the bar. For a bar along +X, length 5 and angle π/2
        // turn (-5,0) into (0,-5), which is to the right.
        KvGeVector3d hook = start.firstTangent * -m_data.Get(Hooks::kStartLength);
        hook.rotateBy(m_data.Get(Hooks::kStartAngle), normal);
        m_segments.emplace(m_segments.begin(), start.first + hook, start.first);
    }
    if (m_hasHook2) {
        const ReGeExtends end = m_segments.back().GetExtends();
        KvGeVector3d hook = end.lastTangent * m_data.Get(Hooks::kEndLength);
        // The end hook points forwards, so it needs the opposite rotation to reach the same side:
        // (5,0) turned by -π/2 is (0,-5) too.
        hook.rotateBy(-m_data.Get(Hooks::kEndAngle), normal);
        m_segments.emplace_back(end.last, end.last + hook);
    }
}
