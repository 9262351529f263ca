#include "ZelxAAngLen.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ParamAccess.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxAAngLen::_version = 1;

bool ZelxAAngLen::GetValue(long par, double& out, int /*index*/) const
{
    return GetParam(par, out, {{ZELX_PAR_ANG, m_angle}, {ZELX_PAR_LEN, m_length}});
}

bool ZelxAAngLen::SetValue(long par, double value, int /*index*/)
{
    return SetParam(par, value, {{ZELX_PAR_ANG, m_angle}, {ZELX_PAR_LEN, m_length}});
}

Kvad::ErrorStatus ZelxAAngLen::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, _version, m_angle, m_length);
}

Kvad::ErrorStatus ZelxAAngLen::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, m_angle, m_length);
}

Kvad::ErrorStatus ZelxAAngLen::dxfInFields(KvDbDxfFiler* filer)
{
    return Dxf::ReadOrderedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kReal, m_angle),
                                  Dxf::Group(Dxf::kReal, m_length));
}

Kvad::ErrorStatus ZelxAAngLen::dxfOutFields(KvDbDxfFiler* filer) const
{
    return Dxf::WriteRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kReal, m_angle),
                            Dxf::Group(Dxf::kReal, m_length));
}

const wchar_t* ZelxAAngLen::GetDxfName() const
{
    return ZelxMakeDxfName("ANG_LEN");
}
