/*
 * Maps the application context to a family prefix, and a prefix to the functions that fill in that
 * family's templates and dialogs. The prefix is the only link between the two steps.
 */
#include "detail/Families.h"

#include "ZELTContext.h"

std::wstring_view GetContextPrefix()
{
    switch (ZELTContext(nullptr).GetContext()) {
    case ZELTCONTEXT_REINF:
        return kReinfPrefix;
    case ZELTCONTEXT_STEEL:
        return kSteelPrefix;
    case ZELTCONTEXT_FORMWORK:
        return kFormworkPrefix;
    default:
        return kCommonPrefix;
    }
}

void FillObjTemplates(std::wstring_view prefix, ZeltTempl::Mngr* templates)
{
    // The whole text must match, letter case included: L"zelr" fills nothing. Unlike
    // GetContextPrefix, there is no fallback to the common family.
    if (prefix == kFormworkPrefix)
        ZelxInitObjTemplates(templates);
    else if (prefix == kCommonPrefix)
        ZeltInitObjTemplates(templates);
    else if (prefix == kSteelPrefix)
        ZelsInitObjTemplates(templates);
    else if (prefix == kReinfPrefix)
        ZelrInitObjTemplates(templates);
}

void FillDialogs(std::wstring_view prefix, ZeltDlg::DialogMngr* dialogs)
{
    if (prefix == kFormworkPrefix)
        ZelxInitDialogs(dialogs);
    else if (prefix == kCommonPrefix)
        ZeltInitDialogs(dialogs);
    else if (prefix == kSteelPrefix)
        ZelsInitDialogs(dialogs);
    else if (prefix == kReinfPrefix)
        ZelrInitDialogs(dialogs);
}
