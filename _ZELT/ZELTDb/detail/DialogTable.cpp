/*
 * Turns the constant dialog rows into live dialogs. For each row AddDialogs creates the dialog
 * from its head, then appends the controls in order, after looking up the object name that each
 * one carries. The row's kind decides which builder runs and which of its fields are used.
 */
#include "detail/DialogTable.h"

#include "ZeltDlgDialogMngr.h"

namespace DialogTable {
namespace {

using ZeltDlg::Dialog;

/// Empty for an object type without a name, and so for the 0 of an unbound control.
CString NameOf(long object, std::span<const ZeltNamedNumber> objectNames)
{
    // The first entry with the number wins if the list holds it twice.
    for (const ZeltNamedNumber& named : objectNames) {
        if (named.number == object)
            return named.name;
    }
    return {};
}

/// An unbound control is one that is bound to nothing, so the widest builder of each kind serves.
Dialog& AddControl(Dialog& dialog, const ControlRow& row, const CString& objName)
{
    const Binding& bound = row.binding;
    // Only the fields that a kind's builder takes are passed on: a binding on a button row, for
    // instance, is ignored. A kind without a case adds nothing.
    switch (row.kind) {
    case CT_STATIC:
        return dialog.AddStatic(row.id, objName, bound.object, bound.attr, bound.param);
    case CT_EDIT:
        return dialog.AddEdit(row.id, objName, bound.object, bound.attr, bound.param);
    case CT_CHECKBOX:
        return dialog.AddCheckBox(row.id, objName, bound.object, bound.attr, bound.param);
    case CT_LISTBOX:
        return dialog.AddListBox(row.id, objName, bound.object, bound.attr, bound.param);
    case CT_COMBOBOX:
        return dialog.AddComboBox(row.id, objName, bound.object, bound.attr, bound.param);
    case CT_RADIO:
        return dialog.AddRadio(row.id, objName, bound.object, bound.attr, bound.param, row.radioId);
    case CT_SPIN:
        // The radioId field does double duty: the group's first button for a radio, the buddy
        // control for a spin.
        return dialog.AddSpin(row.id, row.radioId);
    case CT_BUTTON:
        return dialog.AddButton(row.id, row.action);
    case CT_BMPBUTTON:
        return dialog.AddBmpButton(row.id, row.action);
    case CT_TABCTRL:
        return dialog.AddTabCtrl(row.id);
    case CT_GROUPBOX:
        return dialog.AddGroupBox(row.id);
    case CT_BMPSTATIC:
        return dialog.AddBmpStatic(row.id);
    case CT_GXWND:
        return dialog.AddGXWnd(row.id);
    }
    return dialog;
}

Dialog& AddDialog(ZeltDlg::DialogMngr& dialogs, const DialogHead& head)
{
    // Parent 0 marks a top-level dialog. A tab page goes to the other overload, which takes no
    // internal name, so one set in its head would be lost.
    if (head.parentId != 0)
        return dialogs.AddDialog(head.id, head.moduleName, head.parentId);
    return dialogs.AddDialog(head.internalName, head.id, head.moduleName);
}

} // namespace

void AddDialogs(ZeltDlg::DialogMngr& dialogs, std::span<const DialogRow> rows,
                std::span<const ZeltNamedNumber> objectNames)
{
    for (const DialogRow& row : rows) {
        Dialog& dialog = AddDialog(dialogs, row.head);
        // The name is looked up by namedAs, which defaults to the bound object: Binding{3, 4, 5}
        // is named after object 3. A row may set another, which changes the name but not the
        // binding.
        for (const ControlRow& control : row.controls)
            AddControl(dialog, control, NameOf(control.binding.namedAs, objectNames));
    }
}

} // namespace DialogTable
