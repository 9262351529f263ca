#pragma once

#include "ZELTContour.h"
#include "ZELTSectionDimLine.h"
#include "ZELTSectionPoint.h"

#include "ArrivalRanks.h"
#include "BoxCells.h"
#include "IndirectList.h"
#include "KvDbExtents.h"
#include "ShiftableIndices.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class ZELTMaterial;

/// One planar shape: an ordered list of outer contours and holes, with its custom points and dimension
/// lines. Copies are deep. A getter answers false for an index out of range and leaves its output alone.
class ZELTUNISHAPEDEF_EXPORT ZELTBaseSection
{
public:
    /// The answers of the operations that add or replace a contour or a section.
    enum ChangeResult : int
    {
        kBadIndex = -1,
        kDone = 0,
        kNoOuterContour = 1,
        kBadOuterContours = 2, ///< The host makes no regions of the outer contours.
        kBadHoles = 3,         ///< The host makes no regions of the holes.
    };

    /// Compares contours, custom points and dimension lines, index by index.
    bool operator==(const ZELTBaseSection& other) const;
    bool operator!=(const ZELTBaseSection& other) const { return !(*this == other); }

    /// Whether both have the same contours, in whatever order. Nothing else is compared.
    bool isEqualTo(const ZELTBaseSection& other, const KvGeTol& tolerance) const;

    int numContours() const;
    /// The contour where it lies in the section, with a zero placement.
    bool getContourAt(int index, ZELTContour& contour) const;

    /// Always null: sections keep no material.
    ZELTMaterial* getMaterial() const { return nullptr; }

    int numCustomPoints() const;
    bool getCustomPointAt(int index, ZELTSectionPoint& point) const;
    bool getCustomPoints(ZELTPointArray& points) const;

    int numDimLines() const;
    bool getDimLineAt(int index, ZELTSectionDimLine& dimLine) const;
    bool getDimLines(ZELTDimLineArray& dimLines) const;

    bool getValidation() const { return m_validation; }

    /// Whether there is an outer contour and the host makes regions of all outlines. How the contours
    /// lie to one another is not looked at.
    bool isValid() const;

    /// The box of all contours, maximum corner first. Without contours the minimum lies above the maximum.
    void getGeomExtents(KvGePoint2d& maxCorner, KvGePoint2d& minCorner) const;
    /// Grows `extents` by that box.
    void getGeomExtents(KvDbExtents& extents) const;

    /// Transforms contours, custom points and dimension lines.
    void transformBy(const KvGeMatrix2d& matrix);
    /// Transforms the contours only.
    void transformBy(const KvGeMatrix3d& matrix);
    /// Scales contours, custom points and dimension lines about the origin.
    void scaleBy(double factor);

    /// Apply to each contour, holes included.
    void enlargeBy(double distance);
    void simplify(bool restricted);

    /// A new region that the caller owns, or null without contours. Outer contours are united and holes
    /// subtracted in list order; a contour that makes no region is left out. Null too when the host
    /// refuses to combine a contour's region, for one that lies in another plane.
    KvDbRegion* createRegion() const;

    /// The outer contours' areas less the holes'. A plain sum: overlaps count twice.
    double getArea() const;
    /// The sum over all contours, holes included.
    double getPerimeter() const;

    /// Deletes the holes and answers how many there were.
    int removeInternalContours();
    bool hasHoles() const;
    bool hasArcs() const;

    /// Whether the section is a circle followed by a smaller concentric circular hole.
    /// The outputs may have been written even when the answer is false.
    bool isPipe(KvGePoint2d& centre, double& outerRadius, double& innerRadius,
                const KvGeTol& tolerance) const;
    bool isPipe(KvGePoint3d& centre, double& outerRadius, double& innerRadius,
                const KvGeTol& tolerance) const;

    /// The record has no version. Reading neither checks nor sorts the contours; it stops at the filer's
    /// first error and answers it.
    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer);
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const;

protected:
    /// The ChangeResult for the contours with `candidate`, if any, in place of the one at `index`, or
    /// added to them when there is no such index.
    int isContourValid(const ZELTBaseContour* candidate, int index) const;

    /// Appends the side extensions of all contours to those of `target`, unsorted and unchecked.
    void generateSideExtensions(bool alongY, bool atMax, ZELTBaseSection& target) const;

    /// Has every contour keep its box, so that the next boxes of the section cost a look each.
    void keepBoundaries();
    /// The same for one contour.
    static void keepBoundaries(ZELTBaseContour& contour) { contour.keepBoundaries(); }

    /// What a copy of `contour` or `section` would be, made by taking the outlines over where that gives
    /// the same: a copy has the vertices, the closed flag and the elevation of an outline, but its own
    /// upright normal. What is taken over leaves the caller a contour without outline, or a section without
    /// contours, that knows nothing more of what it held.
    static ZELTBaseContour takenOver(ZELTBaseContour&& contour);
    static ZELTBaseSection takenOver(ZELTBaseSection&& section);

    /// Forgets what is known of the order and the box of the contours. Every change of the contours
    /// calls it, but those of a section that keep them sorted. Const, because making a region of the
    /// section closes its open outlines, which can change their areas and boxes.
    void forgetOrder() const
    {
        m_isInOrder = false;
        m_contoursBox.reset();
        forgetValidity();
    }

    /// Keeps what validating `added` found for the next validation, once it is in the list. Any other
    /// change of the contours must forget what is known of them.
    void noteValidityOfAdded(const ZELTBaseContour& added);
    void forgetValidity() const { m_validity.reset(); }

    /// Held each on its own, so that keeping them in order moves no contour.
    ZeltShape::IndirectList<ZELTBaseContour> m_contours;
    std::vector<ZELTSectionPoint> m_customPoints;
    std::vector<ZELTSectionDimLine> m_dimLines;
    bool m_validation = false;

    /// Whether the contours are known to be in the order in which a section sorts them.
    mutable bool m_isInOrder = true;
    /// The box of all contours, grown in list order, while they are those it was measured on.
    mutable std::optional<KvDbExtents> m_contoursBox;

    /// Where the outer contours and the boxes of all contours are, made once a hole comes.
    struct ZELTUNISHAPEDEF_EXPORT LayoutIndex
    {
        LayoutIndex() = default;
        LayoutIndex(const LayoutIndex&) = delete;
        LayoutIndex& operator=(const LayoutIndex&) = delete;
        /// Out of line, so that what destroys a section stays small; exported with the section, as a
        /// client that destroys a section calls it.
        ~LayoutIndex();

        /// The indices of the outer contours, in list order.
        ZeltShape::ShiftableIndices outers;
        ZeltShape::BoxCells<ZELTBaseContour, true> outerCells;
        /// The outer contours numbered in the order in which they came, which those of equal area keep.
        std::unordered_map<const ZELTBaseContour*, std::size_t> outerArrivals;
        ZeltShape::BoxCells<ZELTBaseContour> holeCells;
        /// The holes behind the last outer contour, in list order, but for those that came since they
        /// were last counted, which are the last contours of the list.
        ZeltShape::ArrivalRanks<ZELTBaseContour> holesBehindLast;
        /// A box that holds the box of every hole behind the last outer contour, or none while it is not
        /// kept: measured when asked for and grown as holes go there, until a box that it is asked about
        /// does not hold it. Not a number where a hole's box has a side that is not.
        std::optional<ZeltShape::CellBox> reachBehindLast;
        /// How many holes must lie behind the last outer contour before the box round them is measured.
        std::size_t reachMeasuredFrom = 0;
        /// For the holes before the last outer contour, the highest of their low sides and the lowest of
        /// their high sides, as `minX`, `minY`, `maxX` and `maxY`, or none while it is not kept: measured
        /// when first asked for and moved out as holes go there, until it first fails to tell.
        std::optional<ZeltShape::CellBox> spreadBeforeLast;
        bool spreadFailed = false;
    };

    /// Where the holes and outer contours are, while the contours are in order.
    struct OrderedLayout
    {
        OrderedLayout() = default;
        /// A copy leaves out the index, whose contours are those of the original.
        OrderedLayout(const OrderedLayout& other) : holeCount(other.holeCount), lastOuter(other.lastOuter) {}
        OrderedLayout& operator=(const OrderedLayout& other)
        {
            holeCount = other.holeCount;
            lastOuter = other.lastOuter;
            index.reset();
            return *this;
        }
        /// Moving leaves the layout of an empty list, as the contours go with it.
        OrderedLayout(OrderedLayout&& other) noexcept
            : holeCount(std::exchange(other.holeCount, 0)),
              lastOuter(std::exchange(other.lastOuter, std::nullopt)), index(std::move(other.index))
        {}
        OrderedLayout& operator=(OrderedLayout&& other) noexcept
        {
            holeCount = std::exchange(other.holeCount, 0);
            lastOuter = std::exchange(other.lastOuter, std::nullopt);
            index = std::move(other.index);
            return *this;
        }
        ~OrderedLayout() = default;

        /// That of an empty list.
        void forget()
        {
            holeCount = 0;
            lastOuter.reset();
            index.reset();
        }

        std::size_t holeCount = 0;
        /// The index of the last outer contour, if there is one.
        std::optional<std::size_t> lastOuter;
        /// That of the present contours, or none.
        std::unique_ptr<LayoutIndex> index;
    };
    OrderedLayout m_layout;

private:
    friend class ZELTCrossSection;

    /// What validation asks of the present contours, while they are those it was found for.
    struct Validity
    {
        bool hasOuter = false;
        bool outersMakeRegions = true;
        bool holesMakeRegions = true;

        /// The same with `contour` among them.
        Validity with(const ZELTBaseContour& contour) const;
        int result() const;
    };
    mutable std::optional<Validity> m_validity;

    Validity validityOfAll() const;

    /// The outlines of the contours, in list order.
    std::vector<const KvDbPolyline*> outlines() const;

    /// Whether the host makes regions of all `contours`, which are closed first.
    static bool allMakeRegions(const std::vector<const ZELTBaseContour*>& contours);
    /// Whether the host makes a region of the closed outline of `contour`; the answer is kept with it.
    static bool makesRegion(const ZELTBaseContour& contour);
};
