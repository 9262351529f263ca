#pragma once

#include "KvGePoint2d.h"
#include "ZELTSectionDimLine.h"
#include "ZELTString.h"
#include "ZELTUniShapeDef_export.h"

class ZELTContour;
class ZELTCrossSection;
class ZELTSection;

/// Fills a borrowed cross section step by step. It remembers the current section and contour by their
/// indexes, and does not notice what others add or remove.
///
/// Every step but `createSection` needs a current section, and answers false without one. A step that
/// touches a section switches the cross section's validation flag off.
class ZELTUNISHAPEDEF_EXPORT ZELTSectionAnalyser
{
public:
    /// Whether both are attached to the same cross section.
    bool operator==(const ZELTSectionAnalyser& other) const { return m_crossSection == other.m_crossSection; }
    bool operator!=(const ZELTSectionAnalyser& other) const { return !(*this == other); }

    /// Null detaches. Nothing is current afterwards. Always true.
    bool attachSection(ZELTCrossSection* crossSection);

    /// Appends an empty section and makes it current.
    bool createSection();

    /// Sets the placement of the whole cross section, not that of the current section.
    bool addAxis(double dx, double dy, double alpha);

    /// Adds a contour of one vertex to the current section and makes it current.
    bool createContour(double x, double y, bool isHole);

    /// Adds a finished circle, after which no contour is current. A radius not above 0 changes nothing.
    bool createCircle(double centreX, double centreY, double radius, bool isHole);

    /// Extends the current contour. A line to where it already ends gets the bulge 1.
    bool addLine(double x, double y);

    /// Extends the current contour by the larger arc counter-clockwise, or by the smaller one clockwise.
    /// A negative radius changes nothing.
    bool addArc(double x, double y, double radius, bool clockwise);

    /// Add to the cross section's own custom points and dimension lines.
    bool addPoint(double x, double y);
    bool addDimLine(ZELTSectionDimLine::dimType type, double x1, double y1, double x2, double y2,
                    double length, const wchar_t* value, const wchar_t* description,
                    ZELTSectionDimLine::dimAlign alignment, ZELTSectionDimLine::dimPos position,
                    ZELTSectionDimLine::dimDir direction);

    /// The bulge of the arc whose centre lies to the right of the chord for a positive radius, and to
    /// its left for a negative one. Chord and radius are first cut down to multiples of 1e-6.
    /// A diameter up to 5e-6 short of the chord gives a half circle; a shorter one gives 0, a straight
    /// segment, and so does a radius without a chord.
    static double getBulgeByArc(const KvGePoint2d& start, const KvGePoint2d& end, double radius,
                                bool clockwise);

    /// The factor that turns a value in unit `from` into "in", "mm", "lb" or "kg". 1 for any other pair.
    static double calcCrossFactor(const wchar_t* from, const wchar_t* to);

    /// The unit whose factor into `unit` lies within 1e-5 of `factor`: `unit` itself for 1, else a text
    /// of the library's own, or null when there is none.
    static const wchar_t* getDbUnitsByFactor(double factor, const wchar_t* unit);

    /// The factor of `unit` in the table of the current measuring system, or 1 when it is not listed.
    static double getCoeff(const ZELTString& unit);

protected:
    ZELTCrossSection* attachedSection() const { return m_crossSection; }

private:
    static constexpr int kNone = -1;

    /// Forgets a current section that is no longer there.
    bool hasCurrentSection();
    bool copyCurrentSection(ZELTSection& section);
    bool storeCurrentSection(const ZELTSection& section);
    /// Stores `section`, which has just taken `contour`, and makes that contour the current one.
    bool storeAndFollow(const ZELTSection& section, const ZELTContour& contour);

    ZELTCrossSection* m_crossSection = nullptr;
    int m_currentSection = kNone;
    int m_currentContour = kNone;
};
