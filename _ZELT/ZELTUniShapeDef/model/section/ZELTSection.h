#pragma once

#include "ZELTBaseSection.h"
#include "ZELTSectionParams.h"

class KvGePlane;

/// A section with a placement of its own: the unit in which clients build shapes.
///
/// It keeps its contours sorted, so an index does not outlast a change: outer contours by falling area,
/// each followed by the holes that its box holds. The stored box follows every operation declared here,
/// but not the base section's `transformBy`. A refused change leaves the section as it was.
class ZELTUNISHAPEDEF_EXPORT ZELTSection : public ZELTSectionParams, public ZELTBaseSection
{
public:
    /// The answers of setFromRegion.
    enum ImportResult : int
    {
        kImported = 0,
        kUnknownLoop = 3,      ///< A loop is neither exterior nor interior.
        kUnsupportedCurve = 4, ///< An edge is neither a line segment nor a circular arc.
        kUnreadableArc = 5,    ///< The host does not hand out the curve of an arc.
        kDegenerateCircle = 6, ///< A full circle has no positive radius.
    };

    explicit ZELTSection(bool validation = false);

    /// Takes the whole base section, with a zero placement.
    explicit ZELTSection(const ZELTBaseSection& section);
    ZELTSection& operator=(const ZELTBaseSection& section);

    bool operator==(const ZELTSection& other) const;
    bool operator!=(const ZELTSection& other) const { return !(*this == other); }

    /// Take a copy of `contour`, placed by its own parameters. While validation is on, the section must
    /// be valid with it. Answer a ChangeResult.
    int addContour(const ZELTContour& contour);
    int setContourAt(int index, const ZELTContour& contour);
    /// The same, but while validation is off the outline may be taken over from `contour` rather than copied.
    int addContour(ZELTContour&& contour);

    /// While validation is on, refuses to leave nothing but holes.
    bool removeContourAt(int index);
    /// Leaves both corners at the origin. Always true.
    bool removeAllContours();

    /// Has no effect: sections keep no material.
    void setMaterial(const ZELTMaterial* material);

    /// Custom points and dimension lines are stored as given. False only for an index out of range.
    bool addCustomPoint(const ZELTSectionPoint& point);
    bool setCustomPointAt(int index, const ZELTSectionPoint& point);
    bool removeCustomPointAt(int index);
    bool removeAllCustomPoints();

    bool addDimLine(const ZELTSectionDimLine& dimLine);
    bool setDimLineAt(int index, const ZELTSectionDimLine& dimLine);
    bool removeDimLineAt(int index);
    bool removeAllDimLines();

    /// False, and validation stays off, when the section is not valid now.
    bool setValidation(bool validation);

    /// As for the base section; scaling scales the offset too.
    void scaleBy(double factor);
    void enlargeBy(double distance);
    void simplify(bool restricted);

    /// Replaces the whole content by the loops of `region`, in the coordinates of its own plane or of
    /// `plane`. Answers an ImportResult; a failure leaves the loops read before it, unsorted, and both
    /// corners at the origin.
    int setFromRegion(const KvDbRegion& region);
    int setFromRegion(const KvDbRegion& region, const KvGePlane& plane);

    /// The parameters' record, then the base section's.
    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer);
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const;

private:
    /// Puts `placed` in place of the contour at `index`, or adds it when there is no such index.
    int putContour(ZELTBaseContour placed, int index);
    void sortContours();
    /// Puts each outer contour, largest first, before the holes that it takes.
    void arrangeGroups();
    /// Puts `contour` where sorting would put it, and answers true, if that is cheaper than sorting.
    bool insertInOrder(ZELTBaseContour& contour);
    void insertHoleInOrder(ZELTBaseContour&& hole);
    /// Puts `outer` in order while there are holes, with the index of the layout made.
    void insertOuterInOrder(ZELTBaseContour&& outer);
    /// Puts `outer`, of `rank` among the outer contours, behind the last outer contour and its holes.
    void insertLastOuter(std::size_t rank, ZELTBaseContour&& outer, const KvGePoint2d& maxCorner,
                         const KvGePoint2d& minCorner);
    /// The indices, in order, of the holes behind the last outer contour that its box holds and the box from
    /// `minCorner` to `maxCorner` does not.
    std::vector<std::size_t> holesStayingWithLast(const KvGePoint2d& maxCorner, const KvGePoint2d& minCorner);
    /// The indices, in order, of the holes before the last outer contour that the box from `minCorner` to
    /// `maxCorner` holds.
    std::vector<std::size_t> holesTakenFromBefore(const KvGePoint2d& maxCorner, const KvGePoint2d& minCorner);
    /// Puts `outer` at `place` and the holes at the rising indices `taken` right behind it, in their
    /// order, and answers where `outer` comes to lie.
    std::size_t putOuterAndHoles(std::size_t place, ZELTBaseContour&& outer,
                                 const std::vector<std::size_t>& taken);
    /// Has the index of the layout follow putOuterAndHoles, which put the outer contour of `rank` at
    /// `place`, coming last or not.
    void indexOuterAndHoles(std::size_t rank, std::size_t place, const std::vector<std::size_t>& taken,
                            bool comesLast);
    /// Has the holes counted behind the last outer contour follow putOuterAndHoles, which put a new last
    /// outer contour at `place` and the holes at `taken` behind it, while the last outer contour is still
    /// the one before it.
    void countBehindNewLast(std::size_t place, const std::vector<std::size_t>& taken);
    /// Files `outer`, just put behind the outer contours of its area, in the index.
    void noteOuter(const ZELTBaseContour& outer);
    /// Counts in the index the holes that came behind the last outer contour since it last did.
    void countHolesBehindLast();
    /// Whether the box from `minCorner` to `maxCorner` holds every hole behind the last outer contour, by a
    /// box kept round them; false where it cannot tell.
    bool holdsAllBehindLast(const KvGePoint2d& maxCorner, const KvGePoint2d& minCorner);
    /// Measures the box round the holes behind the last outer contour where they are many, and `box` holds
    /// the newest of them, and answers whether it did.
    bool measureReachBehindLast(const ZeltShape::CellBox& box);
    /// Whether the box from `minCorner` to `maxCorner` holds no hole before the last outer contour, by the
    /// sides of their boxes kept once the holes behind the last are many; false where it cannot tell.
    bool holdsNoneBeforeLast(const KvGePoint2d& maxCorner, const KvGePoint2d& minCorner);
    /// Has the box kept round the holes behind the last outer contour, if kept, hold the box of `hole`,
    /// which goes there.
    void reachBehindLast(const ZELTBaseContour& hole);
    /// Has the sides kept of the holes before the last outer contour, if kept, take in the box of `hole`,
    /// which goes there.
    void spreadBeforeLast(const ZELTBaseContour& hole);
    /// Puts `outer` where sorting would put it among outer contours only.
    void insertAmongOuters(ZELTBaseContour&& outer);
    /// Finds again where the holes and outer contours are.
    void measureLayout();
    /// Makes the index of the layout, unless it is made.
    void indexLayout();
    /// The indices, in order, of the holes that an outer contour with the box from `minCorner` to
    /// `maxCorner` takes when it is put at `place`, before the last outer contour or among holes alone.
    std::vector<std::size_t> holesTakenBy(const KvGePoint2d& maxCorner, const KvGePoint2d& minCorner,
                                          std::size_t place) const;
    /// The same, found among the few contours between `place` and the outer contour before it whose box
    /// holds the box from `minCorner` to `maxCorner`, and the few holes behind the last outer contour; none
    /// when there are more.
    std::optional<std::vector<std::size_t>>
    holesTakenFromNearby(const KvGePoint2d& maxCorner, const KvGePoint2d& minCorner, std::size_t place) const;
    /// The index of the last outer contour whose box holds the box from `minCorner` to `maxCorner`, or of
    /// the last outer contour.
    std::size_t holderOf(const KvGePoint2d& maxCorner, const KvGePoint2d& minCorner) const;
    /// Files the outer contours that came since it last did in the cells of the index, each cell in list
    /// order.
    void settleOuterCells();
    /// Whether the outer contour `first` comes before the outer contour `second` in the list: it is larger,
    /// or as large and came first.
    bool comesBefore(const ZELTBaseContour& first, const ZELTBaseContour& second) const;
    /// The index of `outer`, an outer contour in the list.
    std::size_t indexOfOuter(const ZELTBaseContour& outer) const;
    /// The index of `hole`, a hole in the list while there are outer contours.
    std::size_t indexOfHole(const ZELTBaseContour& hole) const;
    /// Moves the indices of the outer contours from `first` on by `offset`.
    void shiftOuters(std::size_t first, std::ptrdiff_t offset);
    void updateCorners();
    /// Grows the corners by `added`, the box of a contour just put in the list.
    void growCorners(const KvDbExtents& added);
    /// Whether growing the box by `added`, the box of a contour put in its place, gives the same x and
    /// y of `corner` as growing it in list order.
    static bool isOrderFree(const KvGePoint3d& corner, const KvDbExtents& added);
};
