#include "ZelxFeature.h"

#include "DwgFiling.h"
#include "zelx_attribList.h"

namespace {

constexpr short kVersionWithNumerator = 3;

} // namespace

const short ZelxFeature::m_nLastVersion = 3;
bool ZelxFeature::m_bDebugDisableColors = false;
int ZelxFeature::m_nDebugConnectionMode = 0;

Kvad::ErrorStatus ZelxFeature::dwgInFields(KvDbDwgFiler* filer)
{
    Dwg::RecordReader record(filer, m_nLastVersion);
    record.Read(m_coordSystem);
    return record.ReadSince(kVersionWithNumerator, m_numerator);
}

Kvad::ErrorStatus ZelxFeature::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_nLastVersion, m_coordSystem, m_numerator);
}

Kvad::ErrorStatus ZelxFeature::dxfInFields(KvDbDxfFiler*)
{
    return Kvad::eNotImplementedYet;
}

Kvad::ErrorStatus ZelxFeature::dxfOutFields(KvDbDxfFiler*) const
{
    return Kvad::eNotImplementedYet;
}

const wchar_t* ZelxFeature::GetDxfName() const
{
    return nullptr;
}

Kvad::ErrorStatus ZelxFeature::TransformFeatureBy(const KvGeMatrix3d& xform)
{
    m_coordSystem.SetMatrix(xform * ToWorld());
    return Kvad::eOk;
}

HwIAttribute* ZelxFeature::GetAttribute(long attr, int)
{
    return attr == ZELX_ATT_COORD_SYSTEM3D ? &m_coordSystem : nullptr;
}
