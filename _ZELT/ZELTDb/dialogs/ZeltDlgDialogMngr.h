#pragma once

#include "ZeltDlgDialog.h"

#include <memory>
#include <vector>

namespace ZeltDlg {

/// The dialogs of one family. What it hands out stays valid as long as it lives.
/// Neither ids nor names need be unique: a look-up answers the dialog that was added first.
class ZELTDB_EXPORT DialogMngr
{
public:
    /// Controls are bound against `templates`, which must outlive the manager.
    explicit DialogMngr(ZeltTempl::Mngr* templates) : m_templates(templates) {}
    DialogMngr(const DialogMngr&) = delete;
    DialogMngr& operator=(const DialogMngr&) = delete;

    /// Appends a top-level dialog.
    Dialog& AddDialog(const CString& internalName, long dialogId, const CString& moduleName);
    /// Appends a tab page. Its parent may be added later, or never.
    Dialog& AddDialog(long dialogId, const CString& moduleName, long parentDialogId);

    /// Ignores letter case; the empty name finds the first dialog that has none. Null when none matches.
    Dialog* GetDialog(const CString& internalName) const;
    /// Null when no dialog has this id.
    Dialog* GetDialog(long dialogId) const;

    /// Looks a dialog up by `internalName`, or by `dialogId` when the name is empty. Found, `status` is 0
    /// and `dialogId` and `moduleName` are the dialog's. Not found, `status` is -1, `moduleName` is empty,
    /// and `dialogId` is -1 unless it was the key.
    void GetDialog(const CString& internalName, long& dialogId, long& status, CString& moduleName) const;

    /// The id of the dialog's first tab control; 0 when it has none or there is no such dialog.
    long GetTabCtrlId(long dialogId) const;

    /// Appends the tab pages of a dialog in the order of their addition; for 0, the top-level dialogs.
    void GetTabDialogs(long parentDialogId, std::vector<Dialog*>& out) const;

    /// Appends the ids of a dialog's tab pages together with 0, ascending and each once.
    void GetTabId(long parentDialogId, std::vector<long>& out) const;

private:
    Dialog& Append(const CString& internalName, long dialogId, const CString& moduleName,
                   long parentDialogId);

    std::vector<std::unique_ptr<Dialog>> m_dialogs;
    ZeltTempl::Mngr* m_templates;
};

} // namespace ZeltDlg
