/*
 * Answers the stored data pointer through a one-entry parameter table; the call operator swaps
 * that pointer and returns the attribute itself.
 */
#include "ZelxAObjectPointer.h"

#include "detail/ParamTable.h"
#include "zelx_paramList.h"

ZelxAObjectPointer& ZelxAObjectPointer::operator()(HwIData* data)
{
    m_data = data;
    return *this;
}

bool ZelxAObjectPointer::GetValue(long par, HwIData*& out, int /*index*/) const
{
    return GetParam(par, out, ParamTable(Param{ZELX_PAR_OBJECTDATA, m_data}));
}
