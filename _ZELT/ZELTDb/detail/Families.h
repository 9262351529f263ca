#pragma once

// The four product families and the definitions that belong to each.

#include <string_view>

namespace ZeltTempl {
class Mngr;
}
namespace ZeltDlg {
class DialogMngr;
}

inline constexpr std::wstring_view kReinfPrefix = L"Zelr";
inline constexpr std::wstring_view kSteelPrefix = L"Zels";
inline constexpr std::wstring_view kFormworkPrefix = L"Zelx";
inline constexpr std::wstring_view kCommonPrefix = L"Zelt";

/// The prefix of the current application context's family.
std::wstring_view GetContextPrefix();

/// Adds the object templates of the family with this prefix; none for any other text.
void FillObjTemplates(std::wstring_view prefix, ZeltTempl::Mngr* templates);

/// Adds the dialogs of the family with this prefix; none for any other text.
void FillDialogs(std::wstring_view prefix, ZeltDlg::DialogMngr* dialogs);

// Each family's own definitions, in generated/.

void ZelrInitObjTemplates(ZeltTempl::Mngr* pObjTemplateMngr);
void ZelsInitObjTemplates(ZeltTempl::Mngr* pObjTemplateMngr);
void ZelxInitObjTemplates(ZeltTempl::Mngr* pObjTemplateMngr);
void ZeltInitObjTemplates(ZeltTempl::Mngr* pObjTemplateMngr);

void ZelrInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelsInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZeltInitDialogs(ZeltDlg::DialogMngr* dialogs);
