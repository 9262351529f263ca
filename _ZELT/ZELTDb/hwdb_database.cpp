/*
 * Builds the templates and dialogs of a product family in memory and answers look-ups from them.
 * Open and the family constructors all end in OpenFamily, which appends a filled pair of managers;
 * the getters use the last pair. The look-ups pass through GetObjTemplateMngr and give null while
 * there is no pair.
 */
#include "hwdb_database.h"

#include "detail/Families.h"

void HwDbDatabase::Open(const CString& /*templatesPath*/, const CString& /*controlsPath*/,
                        const CString& /*formulaPath*/)
{
    // The prefix is taken once, at this call. A later change of context doesn't alter the
    // definitions already built.
    OpenFamily(GetContextPrefix());
}

void HwDbDatabase::OpenFamily(std::wstring_view prefix)
{
    // The pair lives on the heap because the dialog manager keeps the address of the templates
    // beside it; growth of the vector moves only the pointer. If filling throws, the pair is
    // released and the former one stays in use.
    auto managers = std::make_unique<Managers>();
    // The templates come first, because a control is bound as it is added.
    FillObjTemplates(prefix, &managers->templates);
    FillDialogs(prefix, &managers->dialogs);
    // Earlier pairs are kept, so after two calls the vector holds two and the second answers.
    m_managers.push_back(std::move(managers));
}

ZeltDlg::DialogMngr* HwDbDatabase::GetDialogMngr() const
{
    return m_managers.empty() ? nullptr : &m_managers.back()->dialogs;
}

ZeltTempl::Mngr* HwDbDatabase::GetObjTemplateMngr() const
{
    return m_managers.empty() ? nullptr : &m_managers.back()->templates;
}

ZeltTempl::Object* HwDbDatabase::GetObjInfoEx(long objType) const
{
    const ZeltTempl::Mngr* templates = GetObjTemplateMngr();
    return templates ? templates->GetObject(objType) : nullptr;
}

ZeltTempl::Object* HwDbDatabase::GetObjInfoEx(const CString& objName) const
{
    const ZeltTempl::Mngr* templates = GetObjTemplateMngr();
    // The name is mapped to a number in the context current at the call, even when this database
    // was built for a fixed family.
    return templates ? templates->GetObject(objName) : nullptr;
}

ZeltTempl::Attribute* HwDbDatabase::GetAttrInfoEx(long objType, long attr) const
{
    const ZeltTempl::Mngr* templates = GetObjTemplateMngr();
    return templates ? templates->GetAttr(objType, attr) : nullptr;
}

ZeltTempl::Attribute* HwDbDatabase::GetAttrInfoEx(const CString& objName, long attr) const
{
    const ZeltTempl::Mngr* templates = GetObjTemplateMngr();
    return templates ? templates->GetAttr(objName, attr) : nullptr;
}

ZeltTempl::Param* HwDbDatabase::GetParamInfoEx(long objType, long attr, long param) const
{
    const ZeltTempl::Mngr* templates = GetObjTemplateMngr();
    return templates ? templates->GetParam(objType, attr, param) : nullptr;
}

ZeltTempl::Param* HwDbDatabase::GetParamInfoEx(const CString& objName, long attr, long param) const
{
    const ZeltTempl::Mngr* templates = GetObjTemplateMngr();
    return templates ? templates->GetParam(objName, attr, param) : nullptr;
}

HwDbReinfDatabase::HwDbReinfDatabase()
{
    // The database is ready after construction. Calling Open on it afterwards would put the
    // current context's family in front.
    OpenFamily(kReinfPrefix);
}

HwDbSteelDatabase::HwDbSteelDatabase()
{
    OpenFamily(kSteelPrefix);
}

HwDbFormworkDatabase::HwDbFormworkDatabase()
{
    OpenFamily(kFormworkPrefix);
}

HwDbCommonDatabase::HwDbCommonDatabase()
{
    OpenFamily(kCommonPrefix);
}
