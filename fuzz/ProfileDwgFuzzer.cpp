// Reads the input as the DWG record of each contour and profile class, and asks about what it accepts.

#include "ZelxComposedProfile.h"
#include "ZelxComposedProfile3d.h"
#include "support/DwgRefiling.h"

namespace {

template <class Shape>
void MeasureAndMove(Shape& shape)
{
    KvDbExtents extents;
    // The extents are taken before the rotation, so they are those of the shape as it came in. An
    // angle of 1.0 is no multiple of a right angle, so edges along the x or y axis leave it.
    shape.GetGeomExtents(extents);
    shape.transformBy(KvGeMatrix3d::rotation(1.0, KvGeVector3d::kZAxis));
}

void UseContour(ZelxContour& contour)
{
    contour.GetLength();
    contour.GetType();
    contour.IsClockwise();
    contour.IsInside({1, 1});
    contour.ConvertToPolygon();
    MeasureAndMove(contour);
    // From here on the contour is the rotated one; the questions above were put to it as read.
    contour.Validate();
    contour.ShiftEdges(1.0);
    contour.ApproximateArcs();
}

void UseContour3d(ZelxContour3d& contour)
{
    contour.GetLength();
    contour.IsInside({1, 1, 0}, KvGeVector3d::kZAxis);

    KvGeVector3d xDir;
    KvGeVector3d yDir;
    ZelxContour flat;
    // Fills the two directions that the conversion to 2D needs, so it has to come first.
    contour.FindBestProjectionPlane(xDir, yDir);
    contour.ConvertToContour2d(flat, xDir, yDir);
    MeasureAndMove(contour);
}

} // namespace

void Fuzz(FuzzInput input)
{
    FuzzDwg<ZelxContour>(input, UseContour);
    // The parameter type of `FuzzDwg` picks the instance of `MeasureAndMove` for the class.
    FuzzDwg<ZelxProfile>(input, MeasureAndMove);
    FuzzDwg<ZelxComposedProfile>(input, MeasureAndMove);
    FuzzDwg<ZelxContour3d>(input, UseContour3d);
    FuzzDwg<ZelxProfile3d>(input, MeasureAndMove);
    FuzzDwg<ZelxComposedProfile3d>(input, MeasureAndMove);
}
