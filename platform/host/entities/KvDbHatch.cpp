#include "KvDbHatch.h"

KVRX_DEFINE_MEMBERS(KvDbHatch, KvDbEntity)

Kvad::ErrorStatus KvDbHatch::setNormal(const KvGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Kvad::eInvalidInput;
    m_settings.normal = normal.normal();
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbHatch::setPattern(HatchPatternType type, const wchar_t* name)
{
    if (!name || *name == L'\0')
        return Kvad::eInvalidInput;
    m_settings.patternType = type;
    m_settings.patternName = name;
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbHatch::appendLoop(HatchLoopType type, std::vector<Edge> edges)
{
    if (edges.empty())
        return Kvad::eInvalidInput;
    m_loops.push_back({type, std::move(edges)});
    return Kvad::eOk;
}
