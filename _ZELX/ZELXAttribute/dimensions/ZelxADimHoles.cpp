#include "ZelxADimHoles.h"

#include "DwgFiling.h"
#include "detail/ParamTable.h"
#include "detail/ZelxMakeDxfName.h"
#include "zelx_paramList.h"

const long ZelxADimHoles::m_nLastVersion = 1;

template <class Self>
auto ZelxADimHoles::Params(Self& self)
{
    return ParamTable(Param{ZELX_PAR_DIM_SYNTAX_TEMPLATE1, self.m_firstTemplate},
                      Param{ZELX_PAR_DIM_SYNTAX_TEMPLATE2, self.m_secondTemplate});
}

wchar_t* ZelxADimHoles::GetValue(long par, int /*index*/) const
{
    const ZELTString* text = Params(*this).Find<const ZELTString>(par);
    return text ? const_cast<wchar_t*>(text->GetString()) : nullptr;
}

bool ZelxADimHoles::SetValue(long par, const wchar_t* value, int /*index*/)
{
    return SetParam(par, ZELTString(value), Params(*this));
}

Kvad::ErrorStatus ZelxADimHoles::dwgInFields(KvDbDwgFiler* filer)
{
    return ReadParams(filer, m_nLastVersion, Params(*this));
}

Kvad::ErrorStatus ZelxADimHoles::dwgOutFields(KvDbDwgFiler* filer) const
{
    return WriteParams(filer, m_nLastVersion, Params(*this));
}

const wchar_t* ZelxADimHoles::GetDxfName() const
{
    return ZelxMakeDxfName("DIM_HOLES");
}
