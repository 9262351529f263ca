#include "ZeltDlgDialogMngr.h"

#include "detail/OwnedList.h"

#include <set>

namespace ZeltDlg {
namespace {

constexpr long kNoParent = 0;
constexpr long kFound = 0;
constexpr long kNotFound = -1;

} // namespace

Dialog& DialogMngr::AddDialog(const CString& internalName, long dialogId, const CString& moduleName)
{
    return Append(internalName, dialogId, moduleName, kNoParent);
}

Dialog& DialogMngr::AddDialog(long dialogId, const CString& moduleName, long parentDialogId)
{
    return Append(CString(), dialogId, moduleName, parentDialogId);
}

Dialog& DialogMngr::Append(const CString& internalName, long dialogId, const CString& moduleName,
                           long parentDialogId)
{
    Dialog& dialog = AppendNew(m_dialogs, internalName, dialogId, moduleName, parentDialogId);
    dialog.m_templates = m_templates;
    return dialog;
}

Dialog* DialogMngr::GetDialog(const CString& internalName) const
{
    for (const auto& dialog : m_dialogs) {
        if (dialog->m_internalName.CompareNoCase(internalName) == 0)
            return dialog.get();
    }
    return nullptr;
}

Dialog* DialogMngr::GetDialog(long dialogId) const
{
    return FirstWith<&Dialog::GetDialogId>(m_dialogs, dialogId);
}

void DialogMngr::GetDialog(const CString& internalName, long& dialogId, long& status,
                           CString& moduleName) const
{
    const bool byName = !internalName.IsEmpty();
    const Dialog* dialog = byName ? GetDialog(internalName) : GetDialog(dialogId);

    if (byName)
        dialogId = dialog ? dialog->GetDialogId() : kNotFound;
    status = dialog ? kFound : kNotFound;
    moduleName = dialog ? dialog->GetModuleName() : CString();
}

long DialogMngr::GetTabCtrlId(long dialogId) const
{
    const Dialog* dialog = GetDialog(dialogId);
    return dialog ? dialog->GetTabCtrlId() : 0;
}

void DialogMngr::GetTabDialogs(long parentDialogId, std::vector<Dialog*>& out) const
{
    for (const auto& dialog : m_dialogs) {
        if (dialog->GetParentDialogId() == parentDialogId)
            out.push_back(dialog.get());
    }
}

void DialogMngr::GetTabId(long parentDialogId, std::vector<long>& out) const
{
    std::vector<Dialog*> pages;
    GetTabDialogs(parentDialogId, pages);

    std::set<long> ids = {0};
    for (const Dialog* page : pages)
        ids.insert(page->GetDialogId());
    out.insert(out.end(), ids.begin(), ids.end());
}

} // namespace ZeltDlg
