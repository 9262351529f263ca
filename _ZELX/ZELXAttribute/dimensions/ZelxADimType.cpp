#include "ZelxADimType.h"

#include "DwgFiling.h"
#include "detail/ParamAccess.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxADimType::_version = 2;

bool ZelxADimType::GetValue(long par, long& out, int /*index*/) const
{
    bool flag = false;
    const bool known = GetParam(par, flag,
                                {{ZELX_PAR_DIMGR_LINETOTAL, m_total},
                                 {ZELX_PAR_DIMGR_LINEPTS, m_linePoints},
                                 {ZELX_PAR_DIMGR_HOLEPTS, m_holePoints},
                                 {ZELX_PAR_DIMGR_AXISPTS, m_axisPoints},
                                 {ZELX_PAR_DIMGR_CONNPTS, m_connectionPoints}});
    out = flag ? 1 : 0;
    return known;
}

bool ZelxADimType::SetValue(long par, long value, int /*index*/)
{
    return SetParam(par, value != 0,
                    {{ZELX_PAR_DIMGR_LINETOTAL, m_total},
                     {ZELX_PAR_DIMGR_LINEPTS, m_linePoints},
                     {ZELX_PAR_DIMGR_HOLEPTS, m_holePoints},
                     {ZELX_PAR_DIMGR_AXISPTS, m_axisPoints},
                     {ZELX_PAR_DIMGR_CONNPTS, m_connectionPoints}});
}

Kvad::ErrorStatus ZelxADimType::dwgInFields(KvDbDwgFiler* filer)
{
    constexpr long kVersionWithConnectionPoints = 2;

    Dwg::RecordReader record(filer, _version);
    record.Read(m_total, m_linePoints, m_holePoints, m_axisPoints);
    return record.ReadSince(kVersionWithConnectionPoints, m_connectionPoints);
}

Kvad::ErrorStatus ZelxADimType::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, _version, m_total, m_linePoints, m_holePoints, m_axisPoints,
                            m_connectionPoints);
}

const wchar_t* ZelxADimType::GetDxfName() const
{
    return ZelxMakeDxfName("DIM_TYPE");
}
