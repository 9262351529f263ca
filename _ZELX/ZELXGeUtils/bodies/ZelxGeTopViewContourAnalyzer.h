#pragma once

#include "ZELXGeUtils_export.h"
#include "ZeltGeMultiBody.h"
#include "ZeltGePolygon.h"
#include "ZelxComposedProfile.h"

#include <vector>

namespace ZelxGe {

/// The outline of a borrowed body seen from above, with arcs where the body has facets of a circle.
///
/// The contours have no holes: an area with holes comes in several pieces. A face whose edges all have the
/// colour 4 is hidden. The contours are worked out when they are first needed, and kept if there are any.
class ZELXGEUTILS_EXPORT TopViewContourAnalyzer
{
public:
    /// With `merge`, neighbouring contours are joined as far as that leaves no holes.
    TopViewContourAnalyzer(const ZeltGe::MultiBody* body, bool merge) : m_body(body), m_merge(merge) {}

    static bool GetBodyTopViewContour(const ZeltGe::MultiBody* body, std::vector<ZeltGe::Polygon>& contours,
                                      bool merge);

    /// False, with `contours` emptied, when there are none.
    bool GetContours(std::vector<ZeltGe::Polygon>& contours) const;
    /// One profile for each contour. False, with `profile` untouched, when there are none.
    bool GetProfile(ZelxComposedProfile& profile) const;
    /// Whether the two outlines overlap or touch.
    bool ContoursInterfere(const TopViewContourAnalyzer& other) const;

    /// Moves the edges of each kept contour outward by `distance`; arcs become lines. Always true.
    bool ShiftContourEdges(double distance);

protected:
    /// False, with no contours kept, when the kernel fails.
    bool CalcContours() const;

private:
    const ZeltGe::MultiBody* m_body;
    mutable std::vector<ZeltGe::Polygon> m_contours;
    bool m_merge;
};

} // namespace ZelxGe
