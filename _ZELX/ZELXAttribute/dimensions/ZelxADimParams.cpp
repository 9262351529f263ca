#include "ZelxADimParams.h"

#include "DwgFiling.h"
#include "detail/ParamTable.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxADimParams::m_nLastVersion = 1;

template <class Self>
auto ZelxADimParams::Params(Self& self)
{
    return ParamTable(Param{ZelxPar::kDimParamsMode, self.m_mode},
                      Param{ZelxPar::kDimParamsSize, self.m_size});
}

bool ZelxADimParams::GetValue(long par, long& out, int /*index*/) const
{
    return GetParamOrZero(par, out, Params(*this));
}

bool ZelxADimParams::SetValue(long par, long value, int /*index*/)
{
    return SetParam(par, value, Params(*this));
}

bool ZelxADimParams::GetValue(long par, double& out, int /*index*/) const
{
    return GetParamOrZero(par, out, Params(*this));
}

bool ZelxADimParams::SetValue(long par, double value, int /*index*/)
{
    return SetParam(par, value, Params(*this));
}

ZelxADimParams ZelxADimParams::operator*(double factor) const
{
    ZelxADimParams scaled = *this;
    scaled.m_size *= factor;
    return scaled;
}

Kvad::ErrorStatus ZelxADimParams::dwgInFields(KvDbDwgFiler* filer)
{
    return ReadParams(filer, m_nLastVersion, Params(*this));
}

Kvad::ErrorStatus ZelxADimParams::dwgOutFields(KvDbDwgFiler* filer) const
{
    return WriteParams(filer, m_nLastVersion, Params(*this));
}

const wchar_t* ZelxADimParams::GetDxfName() const
{
    return ZelxMakeDxfName("DIM_PARAMS");
}
