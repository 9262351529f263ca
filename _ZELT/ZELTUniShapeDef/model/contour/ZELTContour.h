#pragma once

#include "ZELTBaseContour.h"
#include "ZELTSectionParams.h"

/// A contour with a placement of its own: the form in which sections take and hand out contours.
///
/// Both bases have a `getBoundaries`, so a caller names the one it means: that of the parameters
/// answers the stored box, which transforms, reversal and trimming leave as it was.
class ZELTUNISHAPEDEF_EXPORT ZELTContour : public ZELTSectionParams, public ZELTBaseContour
{
public:
    /// The answers of setPolyline.
    enum PolylineResult : int
    {
        kPolylineNotCreated = -1,
        kPolylineTaken = 0,
        kPolylineRefused = 1,
    };

    explicit ZELTContour(bool validation = false);

    /// Takes the outline and both flags, with a zero placement.
    explicit ZELTContour(const ZELTBaseContour& contour);
    ZELTContour& operator=(const ZELTBaseContour& contour);

    bool operator==(const ZELTContour& other) const;
    bool operator!=(const ZELTContour& other) const { return !(*this == other); }

    /// Takes a copy of `polyline`; a null or empty one empties the contour. While validation is on, an
    /// invalid one is refused. Answers a PolylineResult.
    int setPolyline(const KvDbPolyline* polyline);

    /// Always true.
    bool setIsHole(bool isHole);

    /// False, and validation stays off, when the present outline is invalid.
    bool setValidation(bool validation);

    /// As for the base contour; the stored box follows, and scaling scales the offset too.
    void scaleBy(double factor);
    void enlargeBy(double distance);
    void simplify(bool restricted);

    /// The parameters' record, then the base contour's.
    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer);
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const;

private:
    void updateCorners();
};
