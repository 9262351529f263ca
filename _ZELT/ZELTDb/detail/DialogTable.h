#pragma once

// The constant tables in which the dialogs are written down.

#include "DB_controltypes.h"
#include "zelt_numberList.h"

#include <initializer_list>
#include <span>

namespace ZeltDlg {
class DialogMngr;
}

namespace DialogTable {

// The control ids that mean the same in every dialog resource.
inline constexpr long kIdOk = 1;
inline constexpr long kIdCancel = 2;
inline constexpr long kIdHelp = 57670;
inline constexpr long kIdStatic = -1;

/// The radio id of the button that opens a group. The other buttons give that button's control id.
inline constexpr long kOpensGroup = 0;
inline constexpr long kNoBuddy = 0;

/// The template parameter that a control edits.
struct Binding
{
    long object = 0;
    long attr = 0;
    long param = 0;
    /// The object type whose name the control carries.
    long namedAs = object;
};

struct ControlRow
{
    CONTROL_TYPE kind;
    long id;
    Binding binding = {};
    const wchar_t* action = nullptr;
    long radioId = 0;
};

// clang-format off
constexpr ControlRow Static(long id, Binding binding = {})            { return {CT_STATIC, id, binding}; }
constexpr ControlRow Edit(long id, Binding binding = {})              { return {CT_EDIT, id, binding}; }
constexpr ControlRow CheckBox(long id, Binding binding = {})          { return {CT_CHECKBOX, id, binding}; }
constexpr ControlRow ListBox(long id, Binding binding = {})           { return {CT_LISTBOX, id, binding}; }
constexpr ControlRow ComboBox(long id, Binding binding = {})          { return {CT_COMBOBOX, id, binding}; }
constexpr ControlRow Radio(long id, long group, Binding binding = {}) { return {CT_RADIO, id, binding, {}, group}; }
constexpr ControlRow Spin(long id, long buddy)                        { return {CT_SPIN, id, {}, {}, buddy}; }
constexpr ControlRow Button(long id, const wchar_t* action = L"")     { return {CT_BUTTON, id, {}, action}; }
constexpr ControlRow BmpButton(long id, const wchar_t* action = L"")  { return {CT_BMPBUTTON, id, {}, action}; }
constexpr ControlRow TabCtrl(long id)                                 { return {CT_TABCTRL, id}; }
constexpr ControlRow GroupBox(long id)                                { return {CT_GROUPBOX, id}; }
constexpr ControlRow BmpStatic(long id)                               { return {CT_BMPSTATIC, id}; }
constexpr ControlRow GXWnd(long id)                                   { return {CT_GXWND, id}; }
// clang-format on

struct DialogHead
{
    long id;
    const wchar_t* moduleName;
    const wchar_t* internalName;
    long parentId;
};

constexpr DialogHead TopLevel(long id, const wchar_t* moduleName, const wchar_t* internalName = L"")
{
    return {id, moduleName, internalName, 0};
}

constexpr DialogHead TabPage(long id, const wchar_t* moduleName, long parentId)
{
    return {id, moduleName, L"", parentId};
}

struct DialogRow
{
    DialogHead head;
    std::initializer_list<ControlRow> controls;
};

/// Builds the dialogs into `dialogs`, row by row in the order written. Bound controls take their object
/// name from `objectNames`, the family's list.
void AddDialogs(ZeltDlg::DialogMngr& dialogs, std::span<const DialogRow> rows,
                std::span<const ZeltNamedNumber> objectNames);

} // namespace DialogTable
