#include "ZelxADimType.h"

#include "DwgFiling.h"
#include "detail/ParamTable.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxADimType::_version = 2;

template <class Self>
auto ZelxADimType::Params(Self& self)
{
    return ParamTable(
        Param{ZELX_PAR_DIMGR_LINETOTAL, self.m_total}, Param{ZELX_PAR_DIMGR_LINEPTS, self.m_linePoints},
        Param{ZELX_PAR_DIMGR_HOLEPTS, self.m_holePoints}, Param{ZELX_PAR_DIMGR_AXISPTS, self.m_axisPoints},
        Param{ZELX_PAR_DIMGR_CONNPTS, self.m_connectionPoints});
}

bool ZelxADimType::GetValue(long par, long& out, int /*index*/) const
{
    bool flag = false;
    const bool known = GetParam(par, flag, Params(*this));
    out = flag ? 1 : 0;
    return known;
}

bool ZelxADimType::SetValue(long par, long value, int /*index*/)
{
    return SetParam(par, value != 0, Params(*this));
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
    return WriteParams(filer, _version, Params(*this));
}

const wchar_t* ZelxADimType::GetDxfName() const
{
    return ZelxMakeDxfName("DIM_TYPE");
}
