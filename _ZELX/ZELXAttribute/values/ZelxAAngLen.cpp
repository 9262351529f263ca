/*
 * Keeps an angle and a length and serves them by parameter and by file. One table ties each
 * parameter to its field, and both access by parameter and DWG filing go through it. DXF filing
 * lists the fields separately.
 */
#include "ZelxAAngLen.h"

#include "DwgFiling.h"
#include "DxfFiling.h"
#include "detail/ParamTable.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxAAngLen::_version = 1;

// `Self` is deduced as const or not, so one table serves reading and writing.
template <class Self>
auto ZelxAAngLen::Params(Self& self)
{
    // DWG filing follows this order; swapping the entries would read the angle of existing
    // drawings as the length.
    return ParamTable(Param{ZELX_PAR_ANG, self.m_angle}, Param{ZELX_PAR_LEN, self.m_length});
}

bool ZelxAAngLen::GetValue(long par, double& out, int /*index*/) const
{
    return GetParam(par, out, Params(*this));
}

bool ZelxAAngLen::SetValue(long par, double value, int /*index*/)
{
    return SetParam(par, value, Params(*this));
}

Kvad::ErrorStatus ZelxAAngLen::dwgInFields(KvDbDwgFiler* filer)
{
    return ReadParams(filer, _version, Params(*this));
}

Kvad::ErrorStatus ZelxAAngLen::dwgOutFields(KvDbDwgFiler* filer) const
{
    return WriteParams(filer, _version, Params(*this));
}

Kvad::ErrorStatus ZelxAAngLen::dxfInFields(KvDbDxfFiler* filer)
{
    // Both groups have the same code, so only their order tells angle from length. It must match
    // the order in `dxfOutFields`.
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
