#include "ZelxADimArcEdgeInfo.h"

#include "DwgFiling.h"
#include "detail/ParamTable.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

#include <numeric>

const long ZelxADimArcEdgeInfo::m_nLastVersion = 1;

template <class Self>
auto ZelxADimArcEdgeInfo::Params(Self& self)
{
    return ParamTable(Param{ZelxPar::kDimArcFlag, self.m_flag}, Param{ZelxPar::kDimArcCenter, self.m_center},
                      Param{ZelxPar::kDimArcRadius, self.m_radius},
                      Param{ZelxPar::kDimArcStartAngle, self.m_startAngle},
                      Param{ZelxPar::kDimArcEndAngle, self.m_endAngle});
}

bool ZelxADimArcEdgeInfo::GetValue(long par, long& out, int /*index*/) const
{
    return GetParamOrZero(par, out, Params(*this));
}

bool ZelxADimArcEdgeInfo::SetValue(long par, long value, int /*index*/)
{
    return SetParam(par, value, Params(*this));
}

bool ZelxADimArcEdgeInfo::GetValue(long par, KvGePoint3d& out, int /*index*/) const
{
    return GetParamOrZero(par, out, Params(*this));
}

bool ZelxADimArcEdgeInfo::SetValue(long par, const KvGePoint3d& value, int /*index*/)
{
    return SetParam(par, value, Params(*this));
}

bool ZelxADimArcEdgeInfo::GetValue(long par, double& out, int /*index*/) const
{
    return GetParamOrZero(par, out, Params(*this));
}

bool ZelxADimArcEdgeInfo::SetValue(long par, double value, int /*index*/)
{
    return SetParam(par, value, Params(*this));
}

KvGeCircArc3d ZelxADimArcEdgeInfo::Arc() const
{
    return {m_center, KvGeVector3d::kZAxis, KvGeVector3d::kXAxis, m_radius, m_startAngle, m_endAngle};
}

KvGePoint3d ZelxADimArcEdgeInfo::GetArcMidPoint() const
{
    const KvGeCircArc3d arc = Arc();
    return arc.evalPoint(std::midpoint(arc.paramOf(arc.startPoint()), arc.paramOf(arc.endPoint())));
}

Kvad::ErrorStatus ZelxADimArcEdgeInfo::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, m_nLastVersion, Dwg::WideBool(m_flag), m_center, m_radius, m_startAngle,
                           m_endAngle);
}

Kvad::ErrorStatus ZelxADimArcEdgeInfo::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_nLastVersion, Dwg::WideBool(m_flag), m_center, m_radius, m_startAngle,
                            m_endAngle);
}

const wchar_t* ZelxADimArcEdgeInfo::GetDxfName() const
{
    return ZelxMakeDxfName("DIM_ARC_EDGE_INFO");
}
