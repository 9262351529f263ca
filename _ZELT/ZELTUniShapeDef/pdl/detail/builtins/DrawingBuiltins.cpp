/*
 * Reads the arguments of a drawing call into locals that already hold the defaults, checks flags
 * and sizes, and only then passes the result to the context. When a required argument is not
 * taken, the function returns at once: nothing is checked or drawn, and the rest of the list stays
 * unread. An illegal value is thrown as an evaluation error once the list has been closed, before
 * the call has changed the drawing.
 */
#include "DrawingBuiltins.h"

#include "ArgumentList.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace ZeltPdl {
namespace {

// Throws instead of answering false, so the code after a check can count on a legal value without
// a branch of its own.
void Check(bool isLegal)
{
    if (!isLegal)
        throw ZELTPDLEvalError{ZELTPDLEvalError::kIllegalArgument};
}

void CheckOneOf(int flag, std::initializer_list<int> legalFlags)
{
    Check(std::ranges::find(legalFlags, flag) != legalFlags.end());
}

/// Brings an angle into -180 to 180 by whole turns.
double Normalised(double degrees)
{
    constexpr double kTurn = 360.0;
    constexpr double kHalfTurn = kTurn / 2.0;
    // 270 gives trunc(450 / 360) = 1 turn and so -90, and 540 gives 2 turns and so -180. Exactly
    // 180 is left alone.
    if (degrees > kHalfTurn)
        return degrees - kTurn * std::trunc((degrees + kHalfTurn) / kTurn);
    // The mirror case: -270 gives trunc(-450 / 360) = -1 turn and so 90.
    if (degrees < -kHalfTurn)
        return degrees - kTurn * std::trunc((degrees - kHalfTurn) / kTurn);
    return degrees;
}

} // namespace

void Axis(ZELTPDLContext& context)
{
    double angle = 0.0;
    KvGePoint2d offset;
    ArgumentList arguments(context);
    if (!arguments.readRequired(angle))
        return;
    arguments.readOptional(offset.x, offset.y);
    arguments.close();

    // The angle is normalised as degrees and stored unconverted.
    context.place(offset, Normalised(angle));
}

void Point(ZELTPDLContext& context)
{
    KvGePoint2d position;
    double angle = 0.0;
    int display = kSet;
    int placement = kByCoordinates;
    int offset = kByValue;
    ArgumentList arguments(context);
    if (!arguments.readRequired(position.x, position.y))
        return;
    arguments.readOptional(angle, display, placement, offset);
    arguments.close();
    CheckOneOf(display, {kSet, kShow});
    CheckOneOf(placement, {kByCoordinates, kByAngle});
    CheckOneOf(offset, {kByValue, kByDelta});

    ZELTSectionPoint point(position);
    point.setAngle(Normalised(angle));
    // After the checks each flag has one of two values, so a single comparison settles each
    // switch.
    point.setShowOnly(display == kShow);
    point.setUseAngle(placement == kByAngle);
    point.setByValue(offset == kByValue);
    context.addPoint(point);
}

void DimLine(ZELTPDLContext& context)
{
    int type = kLinear;
    KvGePoint2d begin;
    KvGePoint2d end;
    double length = 0.0;
    String valueText;
    String description;
    int alignment = kAuto;
    int position = kPositionVa;
    int direction = kUp;
    ArgumentList arguments(context);
    if (!arguments.readRequired(type, begin.x, begin.y, end.x, end.y, length))
        return;
    arguments.readOptional(valueText, description, alignment, position, direction);
    arguments.close();
    CheckOneOf(type, {kLinear, kRadial});
    CheckOneOf(alignment, {kAuto, kInside, kOutside1, kOutside2});
    CheckOneOf(position, {kPositionVa, kPositionAv});
    CheckOneOf(direction, {kUp, kDown});

    using Line = ZELTSectionDimLine;
    Line line;
    line.setBeginPoint(begin);
    line.setEndPoint(end);
    line.setLength(length);
    line.setValueString(valueText.c_str());
    line.setDescString(description.c_str());
    line.setDimLineType(type == kRadial ? Line::kRadial : Line::kLinear);
    // The alignment is cast as it stands, so its four flags must have the same numbers as the
    // enumerators of dimAlign. Type, position and direction are mapped by comparison and do not
    // depend on that.
    line.setTextAlign(static_cast<Line::dimAlign>(alignment));
    line.setValuePos(position == kPositionAv ? Line::kPosAv : Line::kPosVa);
    line.setValueDir(direction == kDown ? Line::kDirDown : Line::kDirUp);
    context.addDimLine(line);
}

void StartSection(ZELTPDLContext& context)
{
    String name;
    int hatchStyle = kFDiagonal;
    int colour = 0;
    int hatchStep = kStep8;
    ArgumentList arguments(context);
    arguments.readOptional(name, hatchStyle, colour, hatchStep);
    arguments.close();
    // A range test is enough only while the hatch styles are numbered without gaps from kSolid to
    // kDiagCross. The steps have gaps and are listed one by one.
    Check(hatchStyle >= kSolid && hatchStyle <= kDiagCross);
    CheckOneOf(hatchStep, {kStep4, kStep8, kStep16, kStep32});

    context.startSection();
}

void StartContour(ZELTPDLContext& context)
{
    KvGePoint2d start;
    int kind = kExterior;
    ArgumentList arguments(context);
    // An empty list starts an exterior contour at the origin.
    arguments.readOptional(start.x, start.y, kind);
    arguments.close();
    CheckOneOf(kind, {kExterior, kHole});

    context.startContour(start, kind == kHole);
}

void LineTo(ZELTPDLContext& context)
{
    KvGePoint2d end;
    if (ReadArguments(context, end.x, end.y))
        context.lineTo(end);
}

void ArcTo(ZELTPDLContext& context)
{
    KvGePoint2d end;
    double radius = 0.0;
    // Without a direction the arc runs counter-clockwise, which for a positive radius is the
    // larger of the two arcs.
    int direction = kCounterClockwise;
    ArgumentList arguments(context);
    if (!arguments.readRequired(end.x, end.y, radius))
        return;
    arguments.readOptional(direction);
    arguments.close();
    CheckOneOf(direction, {kClockwise, kCounterClockwise});

    context.arcTo(end, radius, direction == kClockwise);
}

void Circle(ZELTPDLContext& context)
{
    KvGePoint2d centre;
    double radius = 0.0;
    if (!ReadArguments(context, centre.x, centre.y, radius))
        return;
    // Written as "above 0", the test turns down NaN as well as zero and negative radii.
    Check(radius > 0.0);

    context.addCircle(centre, radius);
}

void Thickness(ZELTPDLContext& context)
{
    double thickness = 0.0;
    double ignored = 0.0;
    ArgumentList arguments(context);
    if (!arguments.readRequired(thickness))
        return;
    // The second number is read only so that the ")" comes next when the list is closed.
    arguments.readOptional(ignored);
    arguments.close();
    Check(thickness > 0.0);
}

void Face(ZELTPDLContext& context)
{
    KvGePoint2d begin;
    KvGePoint2d end;
    int flag = 0;
    int count = 0;
    ArgumentList arguments(context);
    if (arguments.readRequired(begin.x, begin.y, end.x, end.y, flag, count))
        arguments.close();
}

} // namespace ZeltPdl
