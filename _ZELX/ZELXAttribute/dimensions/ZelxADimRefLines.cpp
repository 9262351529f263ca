#include "ZelxADimRefLines.h"

#include "DwgFiling.h"
#include "detail/ParamAccess.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxADimRefLines::m_nLastVersion = 1;

bool ZelxADimRefLines::GetValue(long par, long& out, int /*index*/) const
{
    return GetParamOrZero(
        par, out, {{ZELX_PAR_DIM_EXTLN_TYPE, m_extensionType}, {ZELX_PAR_DIM_MIDLN_TYPE, m_middleType}});
}

bool ZelxADimRefLines::SetValue(long par, long value, int /*index*/)
{
    return SetParam(par, value,
                    {{ZELX_PAR_DIM_EXTLN_TYPE, m_extensionType}, {ZELX_PAR_DIM_MIDLN_TYPE, m_middleType}});
}

bool ZelxADimRefLines::GetValue(long par, double& out, int /*index*/) const
{
    return GetParamOrZero(par, out,
                          {{ZELX_PAR_DIM_EXTLN_FROMDIM, m_extensionFromDimension},
                           {ZELX_PAR_DIM_EXTLN_FROMOBJ, m_extensionFromObject},
                           {ZELX_PAR_DIM_MIDLN_FROMDIM, m_middleFromDimension},
                           {ZELX_PAR_DIM_MIDLN_FROMOBJ, m_middleFromObject}});
}

bool ZelxADimRefLines::SetValue(long par, double value, int /*index*/)
{
    return SetParam(par, value,
                    {{ZELX_PAR_DIM_EXTLN_FROMDIM, m_extensionFromDimension},
                     {ZELX_PAR_DIM_EXTLN_FROMOBJ, m_extensionFromObject},
                     {ZELX_PAR_DIM_MIDLN_FROMDIM, m_middleFromDimension},
                     {ZELX_PAR_DIM_MIDLN_FROMOBJ, m_middleFromObject}});
}

Kvad::ErrorStatus ZelxADimRefLines::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, m_nLastVersion, m_extensionType, m_middleType, m_extensionFromDimension,
                           m_extensionFromObject, m_middleFromDimension, m_middleFromObject);
}

Kvad::ErrorStatus ZelxADimRefLines::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_nLastVersion, m_extensionType, m_middleType, m_extensionFromDimension,
                            m_extensionFromObject, m_middleFromDimension, m_middleFromObject);
}

const wchar_t* ZelxADimRefLines::GetDxfName() const
{
    return ZelxMakeDxfName("DIM_REF_LINES");
}
