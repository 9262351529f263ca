#pragma once

#include "KvDbLine.h"
#include "KvGeCircArc3d.h"

#include <string>
#include <variant>
#include <vector>

/// A fill: a pattern within loops of edges.
class KVDBENT_EXPORT KvDbHatch : public KvDbEntity
{
public:
    KVRX_DECLARE_MEMBERS(KvDbHatch)

    enum HatchPatternType
    {
        kUserDefined = 0,
        kPreDefined = 1,
    };

    enum HatchStyle
    {
        kNormal = 0,
        kOuter = 1,
    };

    enum HatchLoopType
    {
        kDefault = 0,
        kExternal = 1,
    };

    enum HatchEdgeType
    {
        kLine = 1,
        kCirArc = 2,
    };

    struct Edge
    {
        std::variant<KvDbLine, KvGeCircArc3d> curve;

        HatchEdgeType type() const { return std::holds_alternative<KvDbLine>(curve) ? kLine : kCirArc; }
    };

    struct Loop
    {
        HatchLoopType type = kDefault;
        std::vector<Edge> edges;
    };

    /// Takes the settings that a drawing gives a new hatch; the loops stay.
    void setDatabaseDefaults() { m_settings = {}; }

    KvGeVector3d normal() const { return m_settings.normal; }
    double elevation() const { return m_settings.elevation; }
    HatchPatternType patternType() const { return m_settings.patternType; }
    const wchar_t* patternName() const { return m_settings.patternName.c_str(); }
    HatchStyle hatchStyle() const { return m_settings.style; }
    bool associative() const { return m_settings.associative; }
    const std::vector<Loop>& loops() const { return m_loops; }

    void setElevation(double elevation) { m_settings.elevation = elevation; }
    void setHatchStyle(HatchStyle style) { m_settings.style = style; }
    void setAssociative(bool associative) { m_settings.associative = associative; }

    /// A zero normal, a pattern without a name and a loop without edges answer `eInvalidInput`.
    Kvad::ErrorStatus setNormal(const KvGeVector3d& normal);
    Kvad::ErrorStatus setPattern(HatchPatternType type, const wchar_t* name);
    Kvad::ErrorStatus appendLoop(HatchLoopType type, std::vector<Edge> edges);

private:
    struct Settings
    {
        KvGeVector3d normal{0.0, 0.0, 1.0};
        double elevation = 0.0;
        HatchPatternType patternType = kUserDefined;
        std::wstring patternName;
        HatchStyle style = kNormal;
        bool associative = false;
    };

    Settings m_settings;
    std::vector<Loop> m_loops;
};
