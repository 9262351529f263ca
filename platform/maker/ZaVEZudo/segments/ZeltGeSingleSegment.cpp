#include "ZeltGeSegments.h"

namespace ZeltGe {

template <class Plain>
void BasicSingleSegment<Plain>::SetLineSegment(const Point& first, const Point& last)
{
    this->Set(eLine, first, first + (last - first) / 2.0, last);
}

template <class Plain>
void BasicSingleSegment<Plain>::SetFromChain(const Plain& segment, const Point& next)
{
    if (segment.IsLineSegment())
        SetLineSegment(segment.GetFirstPoint(), next);
    else
        Plain::operator=(segment);
}

template <class Plain>
void BasicSingleSegment<Plain>::SetReverse()
{
    this->Set(this->GetDefinitionType(), GetLastPoint(), this->GetCurveSecondPoint(), this->GetFirstPoint());
}

template <class Plain>
std::unique_ptr<typename Plain::Curve> BasicSingleSegment<Plain>::GetCurve() const
{
    typename Plain::Arc arc;
    if (this->GetCircArcSegment(arc, false))
        return std::make_unique<typename Plain::Arc>(arc);
    return std::make_unique<typename Plain::LineSeg>(this->GetFirstPoint(), GetLastPoint());
}

template class BasicSingleSegment<Segment2d>;
template class BasicSingleSegment<Segment3d>;

} // namespace ZeltGe
