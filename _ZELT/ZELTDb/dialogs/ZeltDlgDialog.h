#pragma once

#include "ZeltDlgControl.h"

#include <memory>
#include <vector>

namespace ZeltTempl {
class Mngr;
}

namespace ZeltDlg {

/// A top-level dialog or a tab page: the structure behind a dialog resource of a user-interface module.
///
/// Each builder appends one control and answers the dialog. A control that names an object, attribute and
/// parameter is bound to that template parameter as it is added, or stays without one when the templates
/// lack it. A control whose id the dialog already holds is dropped without notice.
class ZELTDB_EXPORT Dialog
{
public:
    /// A dialog made outside a `DialogMngr` has no templates, so none of its controls gets a var info.
    Dialog(const CString& internalName, long dialogId, const CString& moduleName, long parentDialogId);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    /// Empty for every tab page and for many top-level dialogs.
    CString GetInternalName() const { return m_internalName; }
    long GetDialogId() const { return m_dialogId; }
    /// The module that holds the resource. Its letter case varies among the dialogs of one module.
    CString GetModuleName() const { return m_moduleName; }
    /// 0 for a top-level dialog.
    long GetParentDialogId() const { return m_parentDialogId; }

    /// In the order of their addition.
    const std::vector<std::unique_ptr<Control>>& GetControls() const { return m_controls; }

    /// The id of the first tab control, or 0.
    long GetTabCtrlId() const;

    Dialog& AddStatic(long id);
    Dialog& AddStatic(long id, const CString& objName, long objType, long attr, long param);
    Dialog& AddEdit(long id);
    Dialog& AddEdit(long id, const CString& objName, long objType, long attr, long param);
    Dialog& AddCheckBox(long id);
    Dialog& AddCheckBox(long id, const CString& objName, long objType, long attr, long param);
    /// `radioId` is 0 for the first button of a group and that button's id for the others.
    Dialog& AddRadio(long id, long radioId);
    Dialog& AddRadio(long id, const CString& objName, long objType, long attr, long param, long radioId);
    Dialog& AddButton(long id);
    Dialog& AddButton(long id, const CString& action);
    Dialog& AddButton(long id, const CString& objName, long objType, long attr, long param);
    Dialog& AddListBox(long id);
    Dialog& AddListBox(long id, const CString& objName, long objType, long attr, long param);
    Dialog& AddComboBox(long id);
    Dialog& AddComboBox(long id, const CString& objName, long objType, long attr, long param);
    Dialog& AddTabCtrl(long id);
    Dialog& AddGroupBox(long id);
    Dialog& AddGroupBox(long id, const CString& objName, long objType, long attr, long param);
    Dialog& AddBmpStatic(long id);
    Dialog& AddSpin(long id, long buddyId);
    Dialog& AddBmpButton(long id);
    Dialog& AddBmpButton(long id, const CString& action);
    Dialog& AddBmpButton(long id, const CString& objName, long objType, long attr, long param);
    /// A grid window.
    Dialog& AddGXWnd(long id);

private:
    friend class DialogMngr;

    Dialog& AddUnbound(CONTROL_TYPE kind, long id, const CString& action = CString(), long radioId = 0);
    Dialog& AddBound(CONTROL_TYPE kind, long id, const CString& objName, long objType, long attr, long param,
                     long radioId = 0);
    Dialog& AddControl(std::unique_ptr<Control> control);
    Control* GetControl(long controlId) const;

    std::vector<std::unique_ptr<Control>> m_controls;
    CString m_internalName;
    long m_dialogId;
    CString m_moduleName;
    long m_parentDialogId;
    ZeltTempl::Mngr* m_templates = nullptr;
};

} // namespace ZeltDlg
