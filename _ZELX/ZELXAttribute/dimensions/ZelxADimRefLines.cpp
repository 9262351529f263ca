#include "ZelxADimRefLines.h"

#include "DwgFiling.h"
#include "detail/ParamTable.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxADimRefLines::m_nLastVersion = 1;

template <class Self>
auto ZelxADimRefLines::Params(Self& self)
{
    return ParamTable(Param{ZELX_PAR_DIM_EXTLN_TYPE, self.m_extensionType},
                      Param{ZELX_PAR_DIM_MIDLN_TYPE, self.m_middleType},
                      Param{ZELX_PAR_DIM_EXTLN_FROMDIM, self.m_extensionFromDimension},
                      Param{ZELX_PAR_DIM_EXTLN_FROMOBJ, self.m_extensionFromObject},
                      Param{ZELX_PAR_DIM_MIDLN_FROMDIM, self.m_middleFromDimension},
                      Param{ZELX_PAR_DIM_MIDLN_FROMOBJ, self.m_middleFromObject});
}

bool ZelxADimRefLines::GetValue(long par, long& out, int /*index*/) const
{
    return GetParamOrZero(par, out, Params(*this));
}

bool ZelxADimRefLines::SetValue(long par, long value, int /*index*/)
{
    return SetParam(par, value, Params(*this));
}

bool ZelxADimRefLines::GetValue(long par, double& out, int /*index*/) const
{
    return GetParamOrZero(par, out, Params(*this));
}

bool ZelxADimRefLines::SetValue(long par, double value, int /*index*/)
{
    return SetParam(par, value, Params(*this));
}

Kvad::ErrorStatus ZelxADimRefLines::dwgInFields(KvDbDwgFiler* filer)
{
    return ReadParams(filer, m_nLastVersion, Params(*this));
}

Kvad::ErrorStatus ZelxADimRefLines::dwgOutFields(KvDbDwgFiler* filer) const
{
    return WriteParams(filer, m_nLastVersion, Params(*this));
}

const wchar_t* ZelxADimRefLines::GetDxfName() const
{
    return ZelxMakeDxfName("DIM_REF_LINES");
}
