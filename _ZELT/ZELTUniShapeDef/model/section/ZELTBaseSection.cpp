/*
 * Holds one planar section as a list of contours and answers questions about it, such as area,
 * extents or likeness, by walking that list. What is remembered between calls (sort order, box and
 * validity) describes the present contours only, so the operations here that change contours call
 * `forgetOrder` before touching them. Adding and ordering contours happens outside this code, as
 * does the test behind `isValid`. Code that takes contours over by moving must also clear what the
 * emptied source remembers.
 */
#include "ZELTBaseSection.h"

#include "model/detail/ContourPlaces.h"
#include "model/detail/Lists.h"
#include "model/detail/Placement.h"
#include "model/detail/SameBits.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace ZeltShape;

namespace {

// Outer radius 50 and bore radius 45 pass with a point tolerance of 0.001, since 5 exceeds it; 50
// and 50 fail, and so does a bore wider than the wall. The list order counts: a hole listed first
// is no pipe, even if the circles fit.
template <class Point>
bool IsPipe(const IndirectList<ZELTBaseContour>& contours, Point& centre, double& outerRadius,
            double& innerRadius, const KvGeTol& tolerance)
{
    if (contours.size() != 2)
        return false;

    const ZELTBaseContour& wall = contours.front();
    const ZELTBaseContour& bore = contours.back();
    Point boreCentre;
    // The tests run left to right and stop at the first failure, so `centre` and `outerRadius` can
    // be set while `innerRadius` is not. The radii may be compared only after both circle tests
    // have filled them.
    return !wall.getIsHole() && bore.getIsHole() && wall.isFullCircle(centre, outerRadius, tolerance) &&
           bore.isFullCircle(boreCentre, innerRadius, tolerance) && centre.isEqualTo(boreCentre, tolerance) &&
           outerRadius - innerRadius > tolerance.equalPoint();
}

} // namespace

ZELTBaseSection::LayoutIndex::~LayoutIndex() = default;

// What is remembered about order, box and validity takes no part, nor does the validation flag.
// The same contours in another order are unequal here, unlike in `isEqualTo`.
bool ZELTBaseSection::operator==(const ZELTBaseSection& other) const
{
    return m_contours == other.m_contours && m_customPoints == other.m_customPoints &&
           m_dimLines == other.m_dimLines;
}

bool ZELTBaseSection::isEqualTo(const ZELTBaseSection& other, const KvGeTol& tolerance) const
{
    std::optional<ContourPlaces> places;
    // The lookup of outline ends is built when the first candidates are asked for and then reused
    // for every further contour. Its entries follow the list order of `other`, so the position of
    // an entry is the index of its contour.
    const auto addCandidates = [&](const ZELTBaseContour& contour, std::vector<int>& candidates) {
        if (!places) {
            std::vector<std::optional<SegmentEnds>> ends;
            for (const KvDbPolyline* outline : other.outlines())
                ends.push_back(SegmentEndsOf(outline));
            places.emplace(ends, tolerance.equalPoint());
        }
        places->addCandidates(SegmentEndsOf(contour.m_polyline.get()), candidates);
    };
    return PairOff(m_contours, other.m_contours, tolerance, addCandidates);
}

// The pointers stay owned by the contours and are good only while those keep their outlines. A
// contour without outline still gets its null entry, which keeps positions equal to contour
// indices.
std::vector<const KvDbPolyline*> ZELTBaseSection::outlines() const
{
    std::vector<const KvDbPolyline*> outlines;
    outlines.reserve(m_contours.size());
    for (const ZELTBaseContour& contour : m_contours)
        outlines.push_back(contour.m_polyline.get());
    return outlines;
}

int ZELTBaseSection::numContours() const
{
    return static_cast<int>(m_contours.size());
}

bool ZELTBaseSection::getContourAt(int index, ZELTContour& contour) const
{
    return GetAt(m_contours, index, contour);
}

int ZELTBaseSection::numCustomPoints() const
{
    return static_cast<int>(m_customPoints.size());
}

bool ZELTBaseSection::getCustomPointAt(int index, ZELTSectionPoint& point) const
{
    return GetAt(m_customPoints, index, point);
}

bool ZELTBaseSection::getCustomPoints(ZELTPointArray& points) const
{
    CopyTo(m_customPoints, points);
    return true;
}

int ZELTBaseSection::numDimLines() const
{
    return static_cast<int>(m_dimLines.size());
}

bool ZELTBaseSection::getDimLineAt(int index, ZELTSectionDimLine& dimLine) const
{
    return GetAt(m_dimLines, index, dimLine);
}

bool ZELTBaseSection::getDimLines(ZELTDimLineArray& dimLines) const
{
    CopyTo(m_dimLines, dimLines);
    return true;
}

// A null candidate with index -1 asks about the contours as they stand, with nothing added or
// replaced.
bool ZELTBaseSection::isValid() const
{
    return isContourValid(nullptr, -1) == kDone;
}

void ZELTBaseSection::getGeomExtents(KvGePoint2d& maxCorner, KvGePoint2d& minCorner) const
{
    KvDbExtents extents;
    getGeomExtents(extents);
    GetCorners(extents, maxCorner, minCorner);
}

// `extents` is not reset, so a caller can gather several sections in one box by passing it on.
void ZELTBaseSection::getGeomExtents(KvDbExtents& extents) const
{
    for (const ZELTBaseContour& contour : m_contours) {
        KvDbExtents contourExtents;
        contour.getGeomExtents(contourExtents);
        extents.addExt(contourExtents);
    }
}

void ZELTBaseSection::keepBoundaries()
{
    for (ZELTBaseContour& contour : m_contours)
        contour.keepBoundaries();
}

ZELTBaseContour ZELTBaseSection::takenOver(ZELTBaseContour&& contour)
{
    // The const reference makes the return below choose the copy constructor. An outline with a
    // tilted normal must be copied, since moving it would keep that normal where a copy gets an
    // upright one; the caller's contour then stays whole.
    const ZELTBaseContour& original = contour;
    if (original.m_polyline && !IsUpright(original.m_polyline->normal()))
        return ZELTBaseContour(original);
    ZELTBaseContour taken = std::move(contour);
    // NOLINTNEXTLINE(bugprone-use-after-move): what the caller is left with measures afresh.
    contour.forgetBoundaries();
    return taken;
}

ZELTBaseSection ZELTBaseSection::takenOver(ZELTBaseSection&& section)
{
    // Moving takes the list but leaves a `std::optional` engaged, so without `forgetOrder` the
    // emptied section would still answer with the old box and validity.
    ZELTBaseSection taken = std::move(section);
    // NOLINTNEXTLINE(bugprone-use-after-move): likewise.
    section.forgetOrder();
    // The move above took every outline as it was, tilted ones too; this pass swaps those for
    // upright copies.
    for (ZELTBaseContour& contour : taken.m_contours)
        contour = takenOver(std::move(contour));
    return taken;
}

void ZELTBaseSection::transformBy(const KvGeMatrix2d& matrix)
{
    forgetOrder();
    TransformAll(matrix, m_contours, m_customPoints, m_dimLines);
}

void ZELTBaseSection::transformBy(const KvGeMatrix3d& matrix)
{
    forgetOrder();
    TransformAll(matrix, m_contours);
}

void ZELTBaseSection::scaleBy(double factor)
{
    forgetOrder();
    ScaleAll(factor, m_contours, m_customPoints, m_dimLines);
}

void ZELTBaseSection::enlargeBy(double distance)
{
    forgetOrder();
    for (ZELTBaseContour& contour : m_contours)
        contour.enlargeBy(distance);
}

void ZELTBaseSection::simplify(bool restricted)
{
    forgetOrder();
    for (ZELTBaseContour& contour : m_contours)
        contour.simplify(restricted);
}

// An outer contour of 10000 with a hole of 400 gives 9600. A hole is subtracted wherever it lies,
// even outside all outer contours.
double ZELTBaseSection::getArea() const
{
    double area = 0.0;
    for (const ZELTBaseContour& contour : m_contours)
        area += contour.getIsHole() ? -contour.getArea() : contour.getArea();
    return area;
}

double ZELTBaseSection::getPerimeter() const
{
    return SumOf(m_contours, &ZELTBaseContour::getPerimeter);
}

// Forgetting comes first and happens even when there are no holes, which costs only a new
// measurement later. Custom points and dimension lines stay.
int ZELTBaseSection::removeInternalContours()
{
    forgetOrder();
    return static_cast<int>(m_contours.eraseIf(std::mem_fn(&ZELTBaseContour::getIsHole)));
}

bool ZELTBaseSection::hasHoles() const
{
    return std::ranges::any_of(m_contours, &ZELTBaseContour::getIsHole);
}

bool ZELTBaseSection::hasArcs() const
{
    return std::ranges::any_of(m_contours, &ZELTBaseContour::hasArcs);
}

bool ZELTBaseSection::isPipe(KvGePoint2d& centre, double& outerRadius, double& innerRadius,
                             const KvGeTol& tolerance) const
{
    return IsPipe(m_contours, centre, outerRadius, innerRadius, tolerance);
}

bool ZELTBaseSection::isPipe(KvGePoint3d& centre, double& outerRadius, double& innerRadius,
                             const KvGeTol& tolerance) const
{
    return IsPipe(m_contours, centre, outerRadius, innerRadius, tolerance);
}

void ZELTBaseSection::generateSideExtensions(bool alongY, bool atMax, ZELTBaseSection& target) const
{
    // All extensions are gathered before `target` is touched, so the list being walked cannot grow
    // underfoot, even if `target` is this section.
    KvArray<ZELTBaseContour*> extensions;
    for (const ZELTBaseContour& contour : m_contours)
        contour.generateSideExtensions(alongY, atMax, extensions);
    target.forgetOrder();

    for (ZELTBaseContour* extension : extensions) {
        // The contours arrive as raw pointers that must be freed here. The content moves into the
        // target's list and the emptied shell is deleted at the end of each round.
        const std::unique_ptr<ZELTBaseContour> owned(extension);
        target.m_contours.push_back(std::move(*owned));
    }
}
