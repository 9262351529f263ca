/*
 * Turns one attached cross section into a text of PDL calls, each on a line of its own. The
 * placement comes first, then the sections with their contours, then the dimension lines and the
 * custom points. The writers all append to one string through WriteCall, which puts the commas
 * between arguments. A point is a single argument that already contains a comma, so it reads as
 * two in the text.
 */
#include "ZELTPDLPresenter.h"

#include "ZELTCrossSection.h"
#include "model/detail/Vertices.h"
#include "pdl/detail/ZELTPDLText.h"

#include <cmath>
#include <initializer_list>

using ZeltShape::Vertex;

namespace {

// Digits beyond the sixth decimal are rounded off, so 0.0000004 is written as 0.000000.
ZELTString Number(double number)
{
    ZELTString text;
    text.Format(L"%f", number);
    return text;
}

ZELTString Coordinates(const KvGePoint2d& point)
{
    return Number(point.x) + L"," + Number(point.y);
}

/// PDL has no escapes, so what a string cannot hold is replaced.
ZELTString Quoted(std::wstring_view text)
{
    // The limit applies to the text after replacement, so a double quote uses up two places.
    ZeltPdl::BoundedText<ZeltPdl::kMaxTokenLength> content;
    for (const wchar_t& character : text) {
        if (character == L'"')
            content.append(L"''");
        else if (character == L'\n')
            content.append(L" ");
        else
            content.append({&character, 1});
    }
    return ZELTString(L"\"") + content.c_str() + L"\"";
}

const wchar_t* WordOf(ZELTSectionDimLine::dimAlign alignment)
{
    switch (alignment) {
    case ZELTSectionDimLine::kAlignAuto:
        return L"auto";
    case ZELTSectionDimLine::kAlignIn:
        return L"in";
    case ZELTSectionDimLine::kAlignOut1:
        return L"out1";
    case ZELTSectionDimLine::kAlignOut2:
        return L"out2";
    }
    // A value outside the four gives an empty argument, so the arguments after it keep their
    // positions.
    return L"";
}

/// Negative when the centre lies to the left of the chord, as `ArcTo` takes it.
double SignedRadius(double chord, double bulge)
{
    // The bulge is the tangent of a quarter of the sweep, which makes the radius chord * (1 + b *
    // b) / (4 * |b|). A chord of 2 with a bulge of 1 gives 1, a half circle; with a bulge of 0.5
    // it gives 1.25. A bulge of 0 would divide by zero, so WriteSegment writes a line for it
    // instead.
    const double radius = 0.25 * chord * std::abs(bulge + 1.0 / bulge);
    // A counterclockwise arc has its centre on the left while it is shorter than a half circle, a
    // clockwise one when it is longer. At exactly 1 or -1 the centre lies on the chord, and the
    // radius stays positive.
    const bool isCentreOnLeft = (bulge > 0.0 && bulge < 1.0) || bulge < -1.0;
    return isCentreOnLeft ? -radius : radius;
}

void WriteCall(ZELTString& text, const wchar_t* builtin, std::initializer_list<ZELTString> arguments)
{
    text += builtin;
    text += L"(";
    for (const ZELTString& argument : arguments) {
        // Compared by address, because two arguments can have the same text.
        if (&argument != arguments.begin())
            text += L",";
        text += argument;
    }
    text += L");\r\n";
}

void WriteSegment(ZELTString& text, const Vertex& start, const KvGePoint2d& end)
{
    if (start.bulge == 0.0) {
        WriteCall(text, L"LineTo", {Coordinates(end)});
        return;
    }
    const double radius = SignedRadius(start.point.distanceTo(end), start.bulge);
    WriteCall(text, L"ArcTo", {Coordinates(end), Number(radius), start.bulge > 0.0 ? L"CCW" : L"CW"});
}

void WriteContour(ZELTString& text, const ZELTContour& contour)
{
    KvDbPolyline polyline;
    // A contour that yields no polyline is left out whole, without a StartContour.
    if (!contour.getPolyline(polyline))
        return;

    const ZeltShape::Vertices vertices = ZeltShape::VerticesOf(&polyline);
    // Without vertices the contour still gets its StartContour, at the origin, and no segments.
    const KvGePoint2d start = vertices.empty() ? KvGePoint2d::kOrigin : vertices.front().point;
    WriteCall(text, L"StartContour", {Coordinates(start), contour.getIsHole() ? L"hole" : L"ext"});
    // The first vertex is already in StartContour. Each segment takes its bulge from the vertex it
    // starts at, so the bulge of the last vertex is not written.
    for (std::size_t end = 1; end < vertices.size(); ++end)
        WriteSegment(text, vertices[end - 1], vertices[end].point);
}

void WriteSections(ZELTString& text, const ZELTCrossSection& crossSection)
{
    ZELTSection section;
    ZELTContour contour;
    for (int sectionIndex = 0; crossSection.getSectionAt(sectionIndex, section); ++sectionIndex) {
        WriteCall(text, L"StartGroup", {});
        for (int contourIndex = 0; section.getContourAt(contourIndex, contour); ++contourIndex)
            WriteContour(text, contour);
    }
}

void WriteDimLines(ZELTString& text, const ZELTCrossSection& crossSection)
{
    ZELTDimLineArray lines;
    crossSection.getAllDimLines(lines);
    for (const ZELTSectionDimLine& line : lines) {
        // The nine arguments read as eleven, since each of the two points gives two. Where there
        // are two words to choose from, the second also stands for any other value.
        WriteCall(text, L"DimLine",
                  {
                      line.getDimLineType() == ZELTSectionDimLine::kRadial ? L"rad" : L"lin",
                      Coordinates(line.getBeginPoint()),
                      Coordinates(line.getEndPoint()),
                      Number(line.getLength()),
                      Quoted(line.getValueString()),
                      Quoted(line.getDescString()),
                      WordOf(line.getTextAlign()),
                      line.getValuePos() == ZELTSectionDimLine::kPosAv ? L"av" : L"va",
                      line.getValueDir() == ZELTSectionDimLine::kDirDown ? L"down" : L"up",
                  });
    }
}

void WritePoints(ZELTString& text, const ZELTCrossSection& crossSection)
{
    ZELTPointArray points;
    crossSection.getAllCustomPoints(points);
    for (const ZELTSectionPoint& point : points) {
        WriteCall(text, L"Point",
                  {
                      Coordinates(point.getPoint()),
                      Number(point.getAngle()),
                      point.getShowOnly() ? L"show" : L"set",
                      point.getUseAngle() ? L"angle" : L"coord",
                      point.getByValue() ? L"value" : L"delta",
                  });
    }
}

} // namespace

bool ZELTPDLPresenter::getDefinition(ZELTString& text, unsigned int index) const
{
    text.Empty();
    const ZELTCrossSection* crossSection = attachedSection(index);
    if (!crossSection)
        return false;

    // The placement is written only here; the coordinates that follow are those of the cross
    // section itself, neither turned nor moved.
    WriteCall(text, L"Axis", {Number(angleFor(*crossSection)), Coordinates(offsetFor(*crossSection))});
    if (crossSection->numSections() > 0) {
        WriteSections(text, *crossSection);
        WriteDimLines(text, *crossSection);
        WritePoints(text, *crossSection);
    }
    return true;
}
