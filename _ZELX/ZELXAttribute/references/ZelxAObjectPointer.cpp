#include "ZelxAObjectPointer.h"

#include "detail/ParamAccess.h"
#include "zelx_paramList.h"

ZelxAObjectPointer& ZelxAObjectPointer::operator()(HwIData* data)
{
    m_data = data;
    return *this;
}

bool ZelxAObjectPointer::GetValue(long par, HwIData*& out, int /*index*/) const
{
    return GetParam(par, out, {{ZELX_PAR_OBJECTDATA, m_data}});
}
