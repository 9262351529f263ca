/*
 * Edits the contours, custom points and dimension lines of a section while keeping the contours
 * sorted and the stored box in step. Contours that are added or replaced meet in `putContour`,
 * which checks validity first, then changes the list, its order and the corners. An added contour
 * may slip into its sorted place and merely grow the box; a replaced or removed one leads to
 * sorting and measuring again. Custom points and dimension lines are plain lists that touch
 * neither order nor box.
 */
#include "ZELTSection.h"

#include "ListIndex.h"
#include "model/detail/Lists.h"
#include "model/detail/Placement.h"

#include <algorithm>
#include <cmath>

using namespace ZeltShape;

namespace {

// `index` must exist, since the contour there is told apart by its address. With one outer contour
// and one hole, removing the outer one answers true and removing the hole false. A single contour
// may go, because an empty section is not one of holes only.
bool RemovalLeavesOnlyHoles(const IndirectList<ZELTBaseContour>& contours, int index)
{
    const auto isRemovedOrHole = [&](const ZELTBaseContour& contour) {
        return &contour == &contours[index] || contour.getIsHole();
    };
    return contours.size() > 1 && std::ranges::all_of(contours, isRemovedOrHole);
}

} // namespace

ZELTSection::ZELTSection(bool validation)
{
    m_validation = validation;
}

ZELTSection::ZELTSection(const ZELTBaseSection& section) : ZELTBaseSection(section)
{
    updateCorners();
}

ZELTSection& ZELTSection::operator=(const ZELTBaseSection& section)
{
    resetPlacement();
    ZELTBaseSection::operator=(section);
    updateCorners();
    return *this;
}

bool ZELTSection::operator==(const ZELTSection& other) const
{
    return ZELTSectionParams::operator==(other) && ZELTBaseSection::operator==(other);
}

int ZELTSection::addContour(const ZELTContour& contour)
{
    return putContour(Placed<ZELTBaseContour>(contour, contour), numContours());
}

int ZELTSection::addContour(ZELTContour&& contour)
{
    // A refusal leaves the contour with the caller.
    if (m_validation)
        return addContour(static_cast<const ZELTContour&>(contour));

    // The placement is read while `contour` is still whole, before the next line moves its outline
    // away.
    const KvGeMatrix2d placement = PlacementBy(contour);
    return putContour(Placed(takenOver(std::move(contour)), placement), numContours());
}

int ZELTSection::setContourAt(int index, const ZELTContour& contour)
{
    // Without this check a bad index would reach `putContour`, which adds the contour when nothing
    // lies at the index.
    return HasIndex(m_contours, index) ? putContour(Placed<ZELTBaseContour>(contour, contour), index)
                                       : kBadIndex;
}

int ZELTSection::putContour(ZELTBaseContour placed, int index)
{
    // The check runs before anything changes, so a refused contour leaves list, order and box
    // untouched.
    const int validity = m_validation ? isContourValid(&placed, index) : kDone;
    if (validity != kDone)
        return validity;

    if (HasIndex(m_contours, index)) {
        m_contours[index] = std::move(placed);
    } else {
        // Whatever is needed from `placed` is taken before `insertInOrder`, which may move it into
        // the list. If that answers false, `placed` is still whole and goes to the end of the
        // list, to be sorted in below.
        keepBoundaries(placed);
        KvDbExtents box;
        placed.getGeomExtents(box);
        noteValidityOfAdded(placed);
        if (insertInOrder(placed)) {
            growCorners(box);
            return kDone;
        }
        m_contours.push_back(std::move(placed));
    }
    sortContours();
    updateCorners();
    return kDone;
}

bool ZELTSection::removeContourAt(int index)
{
    // The index is tested first because `RemovalLeavesOnlyHoles` reads the contour there.
    if (!HasIndex(m_contours, index) || (m_validation && RemovalLeavesOnlyHoles(m_contours, index)))
        return false;

    RemoveAt(m_contours, index);
    sortContours();
    updateCorners();
    return true;
}

bool ZELTSection::removeAllContours()
{
    m_contours.clear();
    m_isInOrder = true;
    m_layout.forget();
    forgetValidity();
    // The box is empty but present, so the next added contour can grow it instead of having the
    // whole section measured.
    m_contoursBox = KvDbExtents();
    m_maxCorner = m_minCorner = KvGePoint2d();
    return true;
}

void ZELTSection::setMaterial(const ZELTMaterial* /*material*/) {}

bool ZELTSection::addCustomPoint(const ZELTSectionPoint& point)
{
    m_customPoints.push_back(point);
    return true;
}

bool ZELTSection::setCustomPointAt(int index, const ZELTSectionPoint& point)
{
    return SetAt(m_customPoints, index, point);
}

bool ZELTSection::removeCustomPointAt(int index)
{
    return RemoveAt(m_customPoints, index);
}

bool ZELTSection::removeAllCustomPoints()
{
    m_customPoints.clear();
    return true;
}

bool ZELTSection::addDimLine(const ZELTSectionDimLine& dimLine)
{
    m_dimLines.push_back(dimLine);
    return true;
}

bool ZELTSection::setDimLineAt(int index, const ZELTSectionDimLine& dimLine)
{
    return SetAt(m_dimLines, index, dimLine);
}

bool ZELTSection::removeDimLineAt(int index)
{
    return RemoveAt(m_dimLines, index);
}

bool ZELTSection::removeAllDimLines()
{
    m_dimLines.clear();
    return true;
}

bool ZELTSection::setValidation(bool validation)
{
    // Validity is checked just when validation goes from off to on; switching it off, or on again,
    // needs no check.
    if (validation && !m_validation && !isValid())
        return false;
    m_validation = validation;
    return true;
}

void ZELTSection::scaleBy(double factor)
{
    ZELTSectionParams::scaleBy(factor);
    ZELTBaseSection::scaleBy(factor);
}

void ZELTSection::enlargeBy(double distance)
{
    if (distance == 0.0)
        return;
    ZELTBaseSection::enlargeBy(distance);
    updateCorners();
}

void ZELTSection::simplify(bool restricted)
{
    ZELTBaseSection::simplify(restricted);
    updateCorners();
}

// Measures the box anew from the whole section. Replacing or removing a contour needs this, since
// the box may shrink and `growCorners` can only widen it.
void ZELTSection::updateCorners()
{
    keepBoundaries();
    m_contoursBox = KvDbExtents();
    getGeomExtents(*m_contoursBox);
    GetCorners(*m_contoursBox, m_maxCorner, m_minCorner);
}

void ZELTSection::growCorners(const KvDbExtents& added)
{
    // The contour is already in the list, so falling back to a full measurement counts it too.
    if (!m_contoursBox || !added.isSet() || !isOrderFree(m_contoursBox->minPoint(), added) ||
        !isOrderFree(m_contoursBox->maxPoint(), added)) {
        updateCorners();
        return;
    }
    m_contoursBox->addExt(added);
    GetCorners(*m_contoursBox, m_maxCorner, m_minCorner);
}

bool ZELTSection::isOrderFree(const KvGePoint3d& corner, const KvDbExtents& added)
{
    // Of equal values the box keeps the one that comes first, which tells only 0 from -0, and a value
    // that is not a number stays once in; other values give the same box in whatever order. Either
    // corner of a contour may be the one that meets the corner of the box.
    const auto isFree = [](double present, double value) {
        // A present 0.0 meeting -0.0 is a tie and forces a full measurement; 5.0 meeting 5.0 is
        // not, as the signs agree.
        const bool isTie = value == present && std::signbit(value) != std::signbit(present);
        return !isTie && !std::isnan(value) && !std::isnan(present);
    };
    const auto meetsFreely = [&](const KvGePoint3d& point) {
        return isFree(corner.x, point.x) && isFree(corner.y, point.y);
    };
    return meetsFreely(added.minPoint()) && meetsFreely(added.maxPoint());
}
