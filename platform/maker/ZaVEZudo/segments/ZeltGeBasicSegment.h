#pragma once

#include "KvGe.h"
#include "ZaVEZudo_export.h"
#include "ZeltBaseAttribute.h"

#include <array>
#include <optional>
#include <type_traits>

namespace ZeltGe {

/// The types of segment. A segment may carry another code, and then has no geometry.
enum SegmentType : long
{
    eLine = 0,
    eArc = 1,
    eCircle = 2,
};

/// The indices of a segment's points.
enum SegmentPoint : int
{
    eFirstPoint = 0,
    eCurveSecondPoint = 1,
    eCircleThirdPoint = 2,
};

/// A link of a chain, in the plane or in space: a line from its first point to the start of the next
/// link, an arc through its three points, or the whole circle through them. At first a line at the origin.
template <class Space>
class ZAVEZUDO_EXPORT BasicSegment : public ZeltBaseAttribute
{
public:
    using Point = typename Space::Point;
    using Vector = typename Space::Vector;
    using Curve = KvGe::Curve<Space>;
    using LineSeg = KvGe::LineSeg<Space>;
    using Arc = std::conditional_t<std::is_same_v<Point, KvGePoint2d>, KvGeCircArc2d, KvGeCircArc3d>;

    /// The type as it was stored.
    long GetDefinitionType() const { return m_type; }
    /// The real type: an arc or a circle through collinear points is a line.
    long GetSegmentType() const;
    bool IsLineSegment() const { return GetSegmentType() == eLine; }

    /// Throws `std::out_of_range` for an index that is no `SegmentPoint`.
    const Point& GetPoint(int index) const { return m_points.at(index); }
    const Point& GetFirstPoint() const { return m_points[eFirstPoint]; }
    const Point& GetCurveSecondPoint() const { return m_points[eCurveSecondPoint]; }
    const Point& GetCircleThirdPoint() const { return m_points[eCircleThirdPoint]; }

    /// The host arc of an arc or a circle, from angle 0 at the first point; with `wholeCircle` an arc
    /// gives its circle. False for a line.
    bool GetCircArcSegment(Arc& arc, bool wholeCircle) const;
    /// The length of this link when `next` follows it.
    double GetLength(const BasicSegment& next) const;

    void Set(long type, const Point& first, const Point& second, const Point& third);
    /// Becomes a line whose three points are all `first`.
    void SetLineSegment(const Point& first) { Set(eLine, first, first, first); }
    void SetDefinitionType(long type);
    void SetPoint(int index, const Point& point);
    /// Has the real type worked out anew. Every setter does so itself.
    void InvalidateRealSegType() { m_realType.reset(); }

    /// Moves the points whose flags are set.
    void Move(const Vector& shift, bool first, bool second, bool third);
    /// Scales about the origin.
    void Scale(double factor);
    /// Transforms the three points. Those of a plane segment lie at height 0 and lose their new height.
    virtual Kvad::ErrorStatus transformBy(const KvGeMatrix3d& matrix);

    /// The record is a version, the stored type and the three points.
    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;
    Kvad::ErrorStatus dxfInFields(KvDbDxfFiler* filer) override;
    Kvad::ErrorStatus dxfOutFields(KvDbDxfFiler* filer) const override;
    const wchar_t* GetDxfName() const override;

private:
    long m_type = eLine;
    std::array<Point, 3> m_points;
    mutable std::optional<long> m_realType;
};

ZAVEZUDO_EXTERN_TEMPLATE(BasicSegment<KvGe::Space2d>);
ZAVEZUDO_EXTERN_TEMPLATE(BasicSegment<KvGe::Space3d>);

} // namespace ZeltGe
