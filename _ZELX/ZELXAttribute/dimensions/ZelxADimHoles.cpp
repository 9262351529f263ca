#include "ZelxADimHoles.h"

#include "DwgFiling.h"
#include "detail/ParamAccess.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxADimHoles::m_nLastVersion = 1;

wchar_t* ZelxADimHoles::GetValue(long par, int /*index*/) const
{
    const ZELTString* text =
        FindParam<const ZELTString>(par, {{ZELX_PAR_DIM_SYNTAX_TEMPLATE1, m_firstTemplate},
                                          {ZELX_PAR_DIM_SYNTAX_TEMPLATE2, m_secondTemplate}});
    return text ? const_cast<wchar_t*>(text->GetString()) : nullptr;
}

bool ZelxADimHoles::SetValue(long par, const wchar_t* value, int /*index*/)
{
    return SetParam(par, ZELTString(value),
                    {{ZELX_PAR_DIM_SYNTAX_TEMPLATE1, m_firstTemplate},
                     {ZELX_PAR_DIM_SYNTAX_TEMPLATE2, m_secondTemplate}});
}

Kvad::ErrorStatus ZelxADimHoles::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, m_nLastVersion, m_firstTemplate, m_secondTemplate);
}

Kvad::ErrorStatus ZelxADimHoles::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_nLastVersion, m_firstTemplate, m_secondTemplate);
}

const wchar_t* ZelxADimHoles::GetDxfName() const
{
    return ZelxMakeDxfName("DIM_HOLES");
}
