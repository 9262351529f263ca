#include "ZelxADimParams.h"

#include "DwgFiling.h"
#include "detail/ParamAccess.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxADimParams::m_nLastVersion = 1;

bool ZelxADimParams::GetValue(long par, long& out, int /*index*/) const
{
    return GetParamOrZero(par, out, {{ZelxPar::kDimParamsMode, m_mode}});
}

bool ZelxADimParams::SetValue(long par, long value, int /*index*/)
{
    return SetParam(par, value, {{ZelxPar::kDimParamsMode, m_mode}});
}

bool ZelxADimParams::GetValue(long par, double& out, int /*index*/) const
{
    return GetParamOrZero(par, out, {{ZelxPar::kDimParamsSize, m_size}});
}

bool ZelxADimParams::SetValue(long par, double value, int /*index*/)
{
    return SetParam(par, value, {{ZelxPar::kDimParamsSize, m_size}});
}

ZelxADimParams ZelxADimParams::operator*(double factor) const
{
    ZelxADimParams scaled = *this;
    scaled.m_size *= factor;
    return scaled;
}

Kvad::ErrorStatus ZelxADimParams::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, m_nLastVersion, m_mode, m_size);
}

Kvad::ErrorStatus ZelxADimParams::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_nLastVersion, m_mode, m_size);
}

const wchar_t* ZelxADimParams::GetDxfName() const
{
    return ZelxMakeDxfName("DIM_PARAMS");
}
