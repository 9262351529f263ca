#pragma once

#include "CString.h"
#include "DB_controltypes.h"
#include "ZELTDb_export.h"

namespace ZeltTempl {
class Param;
}

namespace ZeltDlg {

/// A control of a dialog, known by its id in the dialog's resource.
class ZELTDB_EXPORT Control
{
public:
    /// The control has no var info yet.
    Control(long dialogId, long tabId, long controlId, long controlType, const CString& objectName,
            long objectType, long attr, long param, const CString& action, long radioId);

    long GetDialogId() const { return m_dialogId; }
    /// -1 for a tab control, 0 for any other.
    long GetTabId() const { return m_tabId; }
    long GetControlId() const { return m_controlId; }
    /// A `CONTROL_TYPE` value.
    long GetControlType() const { return m_controlType; }

    /// What a bound control edits; empty and 0 for an unbound one. The name is only carried along: the
    /// binding goes by the three numbers.
    CString GetObjectName() const { return m_objectName; }
    long GetObjectType() const { return m_objectType; }
    long GetAttr() const { return m_attr; }
    long GetParam() const { return m_param; }

    /// The name of the handler that a button runs, or empty.
    CString GetAction() const { return m_action; }

    /// For a radio button the first of its group (0 when it is the first itself), for a spin its buddy.
    /// It need not be a control of the dialog.
    long GetRadioId() const { return m_radioId; }

    /// The template parameter that the control is bound to, or null.
    /// Exact spelling: client modules call it by this name.
    ZeltTempl::Param* GerVarInfo() const { return m_varInfo; }
    void SetVarInfo(ZeltTempl::Param* varInfo) { m_varInfo = varInfo; }

private:
    long m_dialogId;
    long m_tabId;
    long m_controlId;
    long m_controlType;
    CString m_objectName;
    long m_objectType;
    long m_attr;
    long m_param;
    CString m_action;
    long m_radioId;
    ZeltTempl::Param* m_varInfo = nullptr;
};

} // namespace ZeltDlg
