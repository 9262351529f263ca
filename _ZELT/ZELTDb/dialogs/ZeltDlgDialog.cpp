/*
 * Builds up the controls of one dialog. The public builders only choose a kind and fill in what it
 * lacks; they pass through AddUnbound or AddBound, which create the Control, and end in
 * AddControl. That one place rejects repeated ids, binds the control to its template parameter and
 * takes ownership. Each step returns the dialog, so calls can be chained.
 */
#include "ZeltDlgDialog.h"

#include "ZeltTemplMngr.h"
#include "detail/OwnedList.h"

namespace ZeltDlg {
namespace {

/// The object, attribute and parameter number of an unbound control.
constexpr long kUnbound = 0;

long TabIdOf(CONTROL_TYPE kind)
{
    return kind == CT_TABCTRL ? -1 : 0;
}

} // namespace

// The templates pointer starts as null, and DialogMngr can set it as a friend. It has to be set
// before the first control is added, because controls already in the list are not bound
// afterwards.
Dialog::Dialog(const CString& internalName, long dialogId, const CString& moduleName, long parentDialogId)
    : m_internalName(internalName), m_dialogId(dialogId), m_moduleName(moduleName),
      m_parentDialogId(parentDialogId)
{}

long Dialog::GetTabCtrlId() const
{
    // Controls are searched in the order of addition, so with several tab controls the earliest
    // one counts.
    const Control* tabControl = FirstWith<&Control::GetControlType>(m_controls, CT_TABCTRL);
    return tabControl ? tabControl->GetControlId() : 0;
}

// A linear search by id alone, whatever the control's kind. The dialog keeps ownership of the
// result, which is null when the id is not found.
Control* Dialog::GetControl(long controlId) const
{
    return FirstWith<&Control::GetControlId>(m_controls, controlId);
}

Dialog& Dialog::AddControl(std::unique_ptr<Control> control)
{
    // The first control with an id stays, and the new one is destroyed on return. After
    // AddStatic(-1), a second AddStatic(-1) therefore changes nothing, and the caller gets no sign
    // of it.
    if (GetControl(control->GetControlId()))
        return *this;

    // Unbound controls are looked up too, with 0 for all three numbers. This must happen before
    // the move below, which leaves `control` empty.
    if (m_templates)
        control->SetVarInfo(
            m_templates->GetParam(control->GetObjectType(), control->GetAttr(), control->GetParam()));
    m_controls.push_back(std::move(control));
    return *this;
}

// The control gets an empty object name and three zeros. Only the action and the radio id can
// differ from their defaults.
Dialog& Dialog::AddUnbound(CONTROL_TYPE kind, long id, const CString& action, long radioId)
{
    return AddControl(std::make_unique<Control>(m_dialogId, TabIdOf(kind), id, kind, CString(), kUnbound,
                                                kUnbound, kUnbound, action, radioId));
}

// A bound control has no action, so a button made this way carries parameter numbers but no
// handler name.
Dialog& Dialog::AddBound(CONTROL_TYPE kind, long id, const CString& objName, long objType, long attr,
                         long param, long radioId)
{
    return AddControl(std::make_unique<Control>(m_dialogId, TabIdOf(kind), id, kind, objName, objType, attr,
                                                param, CString(), radioId));
}

Dialog& Dialog::AddStatic(long id)
{
    return AddUnbound(CT_STATIC, id);
}

// Called with an empty name and zeros, as the dialog tables do for unbound rows, this creates the
// same control as the overload above.
Dialog& Dialog::AddStatic(long id, const CString& objName, long objType, long attr, long param)
{
    return AddBound(CT_STATIC, id, objName, objType, attr, param);
}

Dialog& Dialog::AddEdit(long id)
{
    return AddUnbound(CT_EDIT, id);
}

Dialog& Dialog::AddEdit(long id, const CString& objName, long objType, long attr, long param)
{
    return AddBound(CT_EDIT, id, objName, objType, attr, param);
}

Dialog& Dialog::AddCheckBox(long id)
{
    return AddUnbound(CT_CHECKBOX, id);
}

Dialog& Dialog::AddCheckBox(long id, const CString& objName, long objType, long attr, long param)
{
    return AddBound(CT_CHECKBOX, id, objName, objType, attr, param);
}

// The radio id is stored as given and not looked up, so the group's first button may be added
// later.
Dialog& Dialog::AddRadio(long id, long radioId)
{
    return AddUnbound(CT_RADIO, id, CString(), radioId);
}

Dialog& Dialog::AddRadio(long id, const CString& objName, long objType, long attr, long param, long radioId)
{
    return AddBound(CT_RADIO, id, objName, objType, attr, param, radioId);
}

Dialog& Dialog::AddButton(long id)
{
    return AddUnbound(CT_BUTTON, id);
}

Dialog& Dialog::AddButton(long id, const CString& action)
{
    return AddUnbound(CT_BUTTON, id, action);
}

Dialog& Dialog::AddButton(long id, const CString& objName, long objType, long attr, long param)
{
    return AddBound(CT_BUTTON, id, objName, objType, attr, param);
}

Dialog& Dialog::AddListBox(long id)
{
    return AddUnbound(CT_LISTBOX, id);
}

Dialog& Dialog::AddListBox(long id, const CString& objName, long objType, long attr, long param)
{
    return AddBound(CT_LISTBOX, id, objName, objType, attr, param);
}

Dialog& Dialog::AddComboBox(long id)
{
    return AddUnbound(CT_COMBOBOX, id);
}

Dialog& Dialog::AddComboBox(long id, const CString& objName, long objType, long attr, long param)
{
    return AddBound(CT_COMBOBOX, id, objName, objType, attr, param);
}

Dialog& Dialog::AddTabCtrl(long id)
{
    return AddUnbound(CT_TABCTRL, id);
}

Dialog& Dialog::AddGroupBox(long id)
{
    return AddUnbound(CT_GROUPBOX, id);
}

Dialog& Dialog::AddGroupBox(long id, const CString& objName, long objType, long attr, long param)
{
    return AddBound(CT_GROUPBOX, id, objName, objType, attr, param);
}

Dialog& Dialog::AddBmpStatic(long id)
{
    return AddUnbound(CT_BMPSTATIC, id);
}

// The buddy's id is kept in the radio id, so it is read back through Control::GetRadioId. The
// empty action only fills the place before it.
Dialog& Dialog::AddSpin(long id, long buddyId)
{
    return AddUnbound(CT_SPIN, id, CString(), buddyId);
}

Dialog& Dialog::AddBmpButton(long id)
{
    return AddUnbound(CT_BMPBUTTON, id);
}

Dialog& Dialog::AddBmpButton(long id, const CString& action)
{
    return AddUnbound(CT_BMPBUTTON, id, action);
}

Dialog& Dialog::AddBmpButton(long id, const CString& objName, long objType, long attr, long param)
{
    return AddBound(CT_BMPBUTTON, id, objName, objType, attr, param);
}

// Has no bound form, so a grid window gets no object name or parameter numbers from here.
Dialog& Dialog::AddGXWnd(long id)
{
    return AddUnbound(CT_GXWND, id);
}

} // namespace ZeltDlg
