/*
 * Keeps a closed contour as a list of segments, each of which holds its start, while its end is
 * the first point of the segment after it. An arc also stores its end as its third point, and
 * `Validate` brings the two into line again. The rest converts the list from and to polygons,
 * compares and transforms it, turns arcs into chords, and hands it to the attribute interface and
 * the drawing filer.
 */
#include "ZelxContour.h"

#include "DwgFiling.h"
#include "ZeltGeEpsilon.h"
#include "ZelxCircleApproxNum.h"
#include "detail/SegmentChain.h"
#include "detail/ShapeData.h"
#include "detail/ShapeList.h"

#include <algorithm>

namespace {

constexpr short kFirstVersionWithSegments = 2;

bool HaveEqualDefiningPoints(const ZelxASegment2d& one, const ZelxASegment2d& other)
{
    const long type = one.GetSegmentType();
    if (type != other.GetSegmentType() || one.GetFirstPoint() != other.GetFirstPoint())
        return false;

    switch (type) {
    case ZeltGe::eLine:
        return true;
    case ZeltGe::eArc:
        // The third point of an arc is left out because it repeats the start of the next segment,
        // which is compared in its own turn.
        return one.GetCurveSecondPoint() == other.GetCurveSecondPoint();
    case ZeltGe::eCircle:
        return one.GetCurveSecondPoint() == other.GetCurveSecondPoint() &&
               one.GetCircleThirdPoint() == other.GetCircleThirdPoint();
    default:
        return false;
    }
}

void AppendChords(std::vector<ZelxASegment2d>& chain, const KvGeCircArc2d& arc)
{
    constexpr int kApproximationContext = 405;

    const double sweep = std::abs(arc.endAng() - arc.startAng());
    const int count = ZelxCircleApproxNum(arc.radius(), sweep, kApproximationContext);
    // The end of the arc is not added, because the next segment starts there. With a sweep of 90
    // degrees from 0 and a count of 3, the chords start at 0, 30 and 60 degrees.
    for (int index = 0; index < count; ++index)
        AppendLine(chain, arc.evalPoint(arc.startAng() + index * sweep / count));
}

bool IsNullEdge(const KvGePoint2d& start, const KvGePoint2d& end)
{
    return (end - start).length() < ZeltGe::g_eps.Length();
}

/// Erases each vertex that lies within the tolerance of the next, in one pass, as erasing them one after
/// the other in order would: the next of each vertex but the last is then still the one that followed it,
/// and the last is judged against the first that stays, or against itself when it is the only one.
void RemoveNullEdges(ZelxContour& contour)
{
    // The contour must not be empty, or `count - 1` below would wrap round.
    const std::size_t count = contour.size();
    std::vector<bool> isNull(count);
    for (std::size_t index = 0; index + 1 < count; ++index)
        isNull[index] = IsNullEdge(contour[index].GetFirstPoint(), contour[index + 1].GetFirstPoint());

    const std::size_t last = count - 1;
    // The last entry is still false here, so the search always finds one. Take A, A', B, A'' with
    // the A's within the tolerance: A goes, A' is the first kept, A'' is judged against A' and
    // goes too, and A', B remain. If all vertices lie together, none remains.
    const auto firstKept = static_cast<std::size_t>(std::ranges::find(isNull, false) - isNull.begin());
    isNull[last] = IsNullEdge(contour[last].GetFirstPoint(), contour[firstKept].GetFirstPoint());

    std::size_t kept = 0;
    for (std::size_t index = 0; index < count; ++index) {
        if (isNull[index])
            continue;
        if (kept != index)
            contour[kept] = std::move(contour[index]);
        ++kept;
    }
    contour.erase(contour.begin() + static_cast<std::ptrdiff_t>(kept), contour.end());
}

void EndArcsAtNextVertex(ZelxContour& contour)
{
    for (std::size_t index = 0; index < contour.size(); ++index) {
        // After an erasure the stored end of an arc may still be the vertex that went. The
        // conversion to a polygon reads that end, so it would leave the arc short of its
        // neighbour.
        if (contour[index].GetSegmentType() == ZeltGe::eArc)
            contour[index].SetPoint(ZeltGe::eCircleThirdPoint, NextVertex(contour, index));
    }
}

} // namespace

const short ZelxContour::m_LastVersion = 2;

ZelxContour::ZelxContour()
{
    constexpr std::size_t kUsualSize = 10;
    reserve(kUsualSize);
}

ZelxContour::ZelxContour(const ZelxASegment2d* segments, int count)
{
    Set(segments, count);
}

ZelxContour::ZelxContour(const std::vector<ZelxASegment2d>& segments) : vector(segments) {}

ZelxContour::ZelxContour(const ZeltGe::Polygon& polygon)
{
    for (const ZeltGe::Segment& edge : polygon.GetPolyline().GetSegments()) {
        const ZelxASingleSegment2d segment = edge.AsSingleSegment();
        if (segment.IsLineSegment())
            AppendLine(*this, edge.StartPoint());
        else
            push_back(segment);
    }
}

void ZelxContour::Set(const ZelxASegment2d* segments, int count)
{
    // By way of a copy, because the segments may be this contour's own.
    vector::operator=(vector(segments, segments + std::max(count, 0)));
}

void ZelxContour::Set(const std::vector<ZelxASegment2d>& segments)
{
    vector::operator=(segments);
}

void ZelxContour::Set(const std::vector<KvGePoint2d>& points)
{
    clear();
    reserve(points.size());
    for (const KvGePoint2d& point : points)
        AppendLine(*this, point);
}

ZelxASingleSegment2d ZelxContour::GetSingleSegment(int index) const
{
    // Without segments the remainder below would divide by zero.
    if (empty())
        return {};

    // The index wraps both ways. With four segments, 5 gives 1, and -1 leaves the remainder -1,
    // which becomes 3.
    const int remainder = index % GetSingleSegmentsNum();
    const std::size_t wrapped = remainder < 0 ? remainder + GetSingleSegmentsNum() : remainder;
    return {(*this)[wrapped], NextVertex(*this, wrapped)};
}

// Arcs end at their stored third point here, whereas `ConvertToPolygon` ends every segment at the
// next vertex. The two agree as long as the stored ends are up to date.
ZelxContour::operator ZeltGe::Polygon() const
{
    constexpr int kQuarters = 4;

    ZeltGe::Polyline polyline;
    for (const ZelxASegment2d& segment : *this) {
        const ZelxASingleSegment2d single(segment, segment.GetCircleThirdPoint());
        switch (segment.GetSegmentType()) {
        case ZeltGe::eLine:
            polyline.Points().push_back(segment.GetFirstPoint());
            break;
        case ZeltGe::eArc:
            polyline.AddSegment(single);
            break;
        case ZeltGe::eCircle:
            // A full circle starts and ends at one point, so it is added as four quarter arcs with
            // distinct ends.
            for (const ZeltGe::SingleSegment2d& quarter : single.Divide(kQuarters))
                polyline.AddSegment(quarter);
            break;
        default:
            break;
        }
    }
    return {polyline, false};
}

ZeltGe::Polygon ZelxContour::ConvertToPolygon() const
{
    ZeltGe::Polyline polyline;
    for (int index = 0; index < GetSingleSegmentsNum(); ++index)
        polyline.AddSegment(GetSingleSegment(index));
    return {polyline, true};
}

bool ZelxContour::operator==(const ZelxContour& other) const
{
    // The order and the starting segment count: the same square begun at another corner is not
    // equal.
    return std::ranges::equal(*this, other, HaveEqualDefiningPoints);
}

Kvad::ErrorStatus ZelxContour::transformBy(const KvGeMatrix3d& matrix)
{
    return TransformEach(*this, matrix);
}

void ZelxContour::Scale(double factor)
{
    ScaleEach(*this, factor);
}

void ZelxContour::MirrorRespectVerticalAxis()
{
    MirrorAboutOwnMiddle(*this);
}

void ZelxContour::ApproximateArcs()
{
    // The chords go to a list of their own, because the loop still reads this one. A segment that
    // is no line and yields no arc is dropped.
    std::vector<ZelxASegment2d> lines;
    for (const ZelxASegment2d& segment : *this) {
        KvGeCircArc2d arc;
        if (segment.IsLineSegment())
            lines.push_back(segment);
        else if (segment.GetCircArcSegment(arc, false))
            AppendChords(lines, arc);
    }
    swap(lines);
}

bool ZelxContour::Validate()
{
    // A lone segment is left alone, since `RemoveNullEdges` would measure it against itself, find
    // a length of 0 and erase it, even if it is a whole circle. The null edges go first because
    // that decides which vertex follows each arc.
    if (size() > 1) {
        RemoveNullEdges(*this);
        EndArcsAtNextVertex(*this);
    }
    return true;
}

bool ZelxContour::GetValue(long par, HwIData*& out, int /*index*/) const
{
    return GetDataObject(*this, par, out);
}

const wchar_t* ZelxContour::GetName() const
{
    return FormworkTypeName(ZELX_OBJ_CONTOUR);
}

HwIAttribute* ZelxContour::GetAttribute(long attr, int index)
{
    return attr == ZelxAtt::kSegments ? ListAttribute::At(*this, index) : nullptr;
}

bool ZelxContour::GetAttrNum(long attr, int& count) const
{
    return attr == ZelxAtt::kSegments && ListAttribute::Count(*this, count);
}

bool ZelxContour::SetAttrNum(long attr, int count)
{
    return attr == ZelxAtt::kSegments && ListAttribute::Resize<std::uint32_t>(*this, count);
}

bool ZelxContour::InsertAttr(long attr, int index, int count)
{
    return attr == ZelxAtt::kSegments && ListAttribute::Insert<std::uint32_t>(*this, index, count);
}

Kvad::ErrorStatus ZelxContour::dwgInFields(KvDbDwgFiler* filer)
{
    // This reads what `dwgOutFields` writes, so the version and the type argument of the list must
    // change in both together.
    return Dwg::RecordReader(filer, m_LastVersion)
        .ReadSince(kFirstVersionWithSegments, Dwg::ReusedList<std::uint32_t>(*this));
}

Kvad::ErrorStatus ZelxContour::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_LastVersion, Dwg::List<std::uint32_t>(*this));
}
