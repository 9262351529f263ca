#include "ZeltGeBasicSegment.h"

namespace ZeltGe {
namespace {

constexpr int kVersion = 1;
constexpr short kIntegerGroup = 90;
constexpr short kFirstPointGroup = 10;

template <class Space>
bool SpanACircle(const std::array<typename Space::Point, 3>& points)
{
    const auto& [first, second, third] = points;
    return first != second && first != third && !KvGe::Line<Space>(first, second).isOn(third) && !KvGe::Line<Space>(first, third).isOn(second);
}

KvGeCircArc2d WholeCircleOf(const KvGeCircArc2d& arc)
{
    return {arc.center(), arc.radius(), 0.0, KvGe::kTwoPi, arc.refVec(), arc.isClockWise()};
}

KvGeCircArc3d WholeCircleOf(const KvGeCircArc3d& arc)
{
    return {arc.center(), arc.normal(), arc.refVec(), arc.radius()};
}

KvGePoint2d Transformed(const KvGePoint2d& point, const KvGeMatrix3d& matrix) { return KvGe::to2d(matrix * KvGe::to3d(point)); }

KvGePoint3d Transformed(const KvGePoint3d& point, const KvGeMatrix3d& matrix) { return matrix * point; }

/// How the points of one dimension are filed.
template <class Space>
struct PointFiling;

template <>
struct PointFiling<KvGe::Space2d>
{
    static constexpr const wchar_t* kDxfName = L"SEGMENT2D";
    static void Read(KvDbDwgFiler& filer, KvGePoint2d& point) { filer.readPoint2d(point); }
    static void Write(KvDbDwgFiler& filer, const KvGePoint2d& point) { filer.writePoint2d(point); }
    static KvGePoint2d Read(const KvDbDxfGroup& group) { return group.asPoint2d(); }
    static void Write(KvDbDxfFiler& filer, short code, const KvGePoint2d& point) { filer.writePoint2d(code, point); }
};

template <>
struct PointFiling<KvGe::Space3d>
{
    static constexpr const wchar_t* kDxfName = L"SEGMENT3D";
    static void Read(KvDbDwgFiler& filer, KvGePoint3d& point) { filer.readPoint3d(point); }
    static void Write(KvDbDwgFiler& filer, const KvGePoint3d& point) { filer.writePoint3d(point); }
    static KvGePoint3d Read(const KvDbDxfGroup& group) { return group.asPoint3d(); }
    static void Write(KvDbDxfFiler& filer, short code, const KvGePoint3d& point) { filer.writePoint3d(code, point); }
};

/// The next group. One of another code is left unread and spoils the filer's status.
KvDbDxfGroup ExpectGroup(KvDbDxfFiler& filer, short code)
{
    KvDbDxfGroup group;
    if (filer.readGroup(group) == Kvad::eOk && group.code == code)
        return group;

    filer.pushBackGroup();
    filer.setError(Kvad::eInvalidDxfCode, L"\nError: expected group code %d", code);
    return {};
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
    Set(m_type, moved(GetFirstPoint(), first), moved(GetCurveSecondPoint(), second), moved(GetCircleThirdPoint(), third));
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
    std::int16_t version = 0;
    filer->readInt16(version);
    if (version > kVersion)
        return Kvad::eNewerVersion;

    long type = eLine;
    filer->readInt32(type);
    std::array<Point, 3> points;
    for (Point& point : points)
        PointFiling<Space>::Read(*filer, point);

    if (filer->filerStatus() == Kvad::eOk)
        Set(type, points[eFirstPoint], points[eCurveSecondPoint], points[eCircleThirdPoint]);
    return filer->filerStatus();
}

template <class Space>
Kvad::ErrorStatus BasicSegment<Space>::dwgOutFields(KvDbDwgFiler* filer) const
{
    filer->writeInt16(kVersion);
    filer->writeInt32(m_type);
    for (const Point& point : m_points)
        PointFiling<Space>::Write(*filer, point);
    return filer->filerStatus();
}

template <class Space>
Kvad::ErrorStatus BasicSegment<Space>::dxfInFields(KvDbDxfFiler* filer)
{
    if (!filer->atSubclassData(GetDxfName()))
        return filer->setError(Kvad::eMissingDxfField, L"\nError: expected subclass %ls", GetDxfName());
    if (ExpectGroup(*filer, kIntegerGroup).asInt32() > kVersion)
        return Kvad::eNewerVersion;

    const long type = ExpectGroup(*filer, kIntegerGroup).asInt32();
    std::array<Point, 3> points;
    short code = kFirstPointGroup;
    for (Point& point : points)
        point = PointFiling<Space>::Read(ExpectGroup(*filer, code++));

    if (filer->filerStatus() == Kvad::eOk)
        Set(type, points[eFirstPoint], points[eCurveSecondPoint], points[eCircleThirdPoint]);
    return filer->filerStatus();
}

template <class Space>
Kvad::ErrorStatus BasicSegment<Space>::dxfOutFields(KvDbDxfFiler* filer) const
{
    filer->writeString(KvDb::kDxfSubclass, GetDxfName());
    filer->writeInt32(kIntegerGroup, kVersion);
    filer->writeInt32(kIntegerGroup, m_type);
    short code = kFirstPointGroup;
    for (const Point& point : m_points)
        PointFiling<Space>::Write(*filer, code++, point);
    return filer->filerStatus();
}

template <class Space>
const wchar_t* BasicSegment<Space>::GetDxfName() const
{
    return PointFiling<Space>::kDxfName;
}

template class BasicSegment<KvGe::Space2d>;
template class BasicSegment<KvGe::Space3d>;

} // namespace ZeltGe
