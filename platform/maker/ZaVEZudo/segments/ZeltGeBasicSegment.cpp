#include "ZeltGeBasicSegment.h"

#include "DwgFiling.h"
#include "DxfFiling.h"

namespace ZeltGe {
namespace {

constexpr std::int16_t kVersion = 1;

template <class Space>
bool SpanACircle(const std::array<typename Space::Point, 3>& points)
{
    // With less of a turn, the points of the circle would be less exact than those of the chord.
    constexpr double kLeastTurn = 2e-8;

    const auto& [first, second, third] = points;
    return first != second && first != third && !KvGe::Line<Space>(first, second).isOn(third) &&
           !KvGe::Line<Space>(first, third).isOn(second) &&
           (second - first).angleTo(third - second) >= kLeastTurn;
}

KvGeCircArc2d WholeCircleOf(const KvGeCircArc2d& arc)
{
    return {arc.center(), arc.radius(), 0.0, KvGe::kTwoPi, arc.refVec(), arc.isClockWise()};
}

KvGeCircArc3d WholeCircleOf(const KvGeCircArc3d& arc)
{
    return {arc.center(), arc.normal(), arc.refVec(), arc.radius()};
}

KvGePoint2d Transformed(const KvGePoint2d& point, const KvGeMatrix3d& matrix)
{
    return KvGe::to2d(matrix * KvGe::to3d(point));
}

KvGePoint3d Transformed(const KvGePoint3d& point, const KvGeMatrix3d& matrix)
{
    return matrix * point;
}

} // namespace

template <class Space>
long BasicSegment<Space>::GetSegmentType() const
{
    if (m_type != eArc && m_type != eCircle)
        return m_type;
    if (!m_realType)
        m_realType = SpanACircle<Space>(m_points) ? m_type : eLine;
    return *m_realType;
}

template <class Space>
bool BasicSegment<Space>::GetCircArcSegment(Arc& arc, bool wholeCircle) const
{
    const long type = GetSegmentType();
    if (type != eArc && type != eCircle)
        return false;

    arc = Arc(GetFirstPoint(), GetCurveSecondPoint(), GetCircleThirdPoint());
    if (wholeCircle || type == eCircle)
        arc = WholeCircleOf(arc);
    return true;
}

template <class Space>
double BasicSegment<Space>::GetLength(const BasicSegment& next) const
{
    if (IsLineSegment())
        return GetFirstPoint().distanceTo(next.GetFirstPoint());
    Arc arc;
    return GetCircArcSegment(arc, false) ? arc.length() : 0.0;
}

template <class Space>
void BasicSegment<Space>::Set(long type, const Point& first, const Point& second, const Point& third)
{
    m_points = {first, second, third};
    SetDefinitionType(type);
}

template <class Space>
void BasicSegment<Space>::SetDefinitionType(long type)
{
    m_type = type;
    InvalidateRealSegType();
}

template <class Space>
void BasicSegment<Space>::SetPoint(int index, const Point& point)
{
    m_points.at(index) = point;
    InvalidateRealSegType();
}

template <class Space>
void BasicSegment<Space>::Move(const Vector& shift, bool first, bool second, bool third)
{
    const auto moved = [&](const Point& point, bool moves) { return moves ? point + shift : point; };
    Set(m_type, moved(GetFirstPoint(), first), moved(GetCurveSecondPoint(), second),
        moved(GetCircleThirdPoint(), third));
}

template <class Space>
void BasicSegment<Space>::Scale(double factor)
{
    for (Point& point : m_points)
        point *= factor;
    InvalidateRealSegType();
}

template <class Space>
Kvad::ErrorStatus BasicSegment<Space>::transformBy(const KvGeMatrix3d& matrix)
{
    for (Point& point : m_points)
        point = Transformed(point, matrix);
    InvalidateRealSegType();
    return Kvad::eOk;
}

template <class Space>
Kvad::ErrorStatus BasicSegment<Space>::dwgInFields(KvDbDwgFiler* filer)
{
    InvalidateRealSegType();
    return Dwg::ReadRecord(filer, kVersion, m_type, m_points);
}

template <class Space>
Kvad::ErrorStatus BasicSegment<Space>::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, kVersion, m_type, m_points);
}

template <class Space>
Kvad::ErrorStatus BasicSegment<Space>::dxfInFields(KvDbDxfFiler* filer)
{
    InvalidateRealSegType();
    return Dxf::ReadOrderedRecord(filer, GetDxfName(), kVersion, Dxf::Group(Dxf::kInt32, m_type),
                                  Dxf::Group(Dxf::kPoint, m_points));
}

template <class Space>
Kvad::ErrorStatus BasicSegment<Space>::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), kVersion, Dxf::Group(Dxf::kInt32, m_type),
                            Dxf::Group(Dxf::kPoint, m_points));
}

template <class Space>
const wchar_t* BasicSegment<Space>::GetDxfName() const
{
    return std::is_same_v<Point, KvGePoint2d> ? L"SEGMENT2D" : L"SEGMENT3D";
}

template class BasicSegment<KvGe::Space2d>;
template class BasicSegment<KvGe::Space3d>;

} // namespace ZeltGe
