#pragma once

#include "ContourDraft.h"
#include "ZELTCrossSection.h"
#include "pdl/detail/builtins/ZELTPDLConstantTable.h"
#include "pdl/detail/interpreter/ZELTPDLInterpreter.h"

#include <optional>

/// What the texts of one analyser run in: the interpreter, the constants, and the state of the drawing.
/// Without a cross section the drawing operations do nothing.
class ZELTPDLContext
{
public:
    ZELTPDLContext() = default;
    ZELTPDLContext(const ZELTPDLContext&) = delete;
    ZELTPDLContext& operator=(const ZELTPDLContext&) = delete;

    ZELTPDLInterpreter& interpreter() { return m_interpreter; }
    ZELTPDLConstantTable& constants() { return m_constants; }

    /// Empties `crossSection`, which may be null, and draws into it from now on. Its placement stays.
    void beginDrawing(ZELTCrossSection* crossSection);
    /// Adds what is still open to the cross section, and lets go of it.
    void endDrawing();

    void place(const KvGePoint2d& offset, double alpha);
    void addPoint(const ZELTSectionPoint& point);
    void addDimLine(const ZELTSectionDimLine& dimLine);

    /// Each ends the one before it. A contour ends as it is: no closing segment is added.
    void startSection();
    void startContour(const KvGePoint2d& start, bool isHole);

    /// Start a contour at the origin when none is open.
    void lineTo(const KvGePoint2d& end);
    void arcTo(const KvGePoint2d& end, double radius, bool clockwise);

    /// A whole contour. It takes the place and the kind of an open one that has no segment yet.
    void addCircle(const KvGePoint2d& centre, double radius);

private:
    bool openContourIfNone();
    void closeContour();
    void closeSection();

    ZELTCrossSection* m_crossSection = nullptr;
    std::optional<ZELTSection> m_openSection;
    std::optional<ZeltPdl::ContourDraft> m_openContour;
    ZELTPDLConstantTable m_constants;
    ZELTPDLInterpreter m_interpreter{*this};
};
