#include "ZelxADimGeomRefresh.h"

#include "DwgFiling.h"
#include "detail/ParamTable.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxADimGeomRefresh::m_nLastVersion = 1;

template <class Self>
auto ZelxADimGeomRefresh::Params(Self& self)
{
    return ParamTable(Param{ZelxPar::kDimFirstRefresh, self.m_first},
                      Param{ZelxPar::kDimSecondRefresh, self.m_second});
}

bool ZelxADimGeomRefresh::GetValue(long par, long& out, int /*index*/) const
{
    return GetParamOrZero(par, out, Params(*this));
}

bool ZelxADimGeomRefresh::SetValue(long par, long value, int /*index*/)
{
    return SetParam(par, value, Params(*this));
}

Kvad::ErrorStatus ZelxADimGeomRefresh::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, m_nLastVersion, Dwg::WideBool(m_first), Dwg::WideBool(m_second));
}

Kvad::ErrorStatus ZelxADimGeomRefresh::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_nLastVersion, Dwg::WideBool(m_first), Dwg::WideBool(m_second));
}

const wchar_t* ZelxADimGeomRefresh::GetDxfName() const
{
    return ZelxMakeDxfName("DIM_GEOM_REFRESH");
}
