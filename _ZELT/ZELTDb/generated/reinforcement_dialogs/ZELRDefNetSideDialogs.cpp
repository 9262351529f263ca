/*
 * Describes the dialogs for mesh sides and their descriptions as one constant table, which the
 * function at the end passes to AddDialogs together with the manager and the object names. A row
 * is a dialog head followed by its controls. A control tied to stored data carries three numbers,
 * for object, attribute and parameter, and these have to match the reinforcement templates. Edit
 * 1162, for example, names ZELR_OBJ_NETSIDE, 1506, 807, and the template of that object lists 807
 * under attribute 1506 as a D_DOUBLE in the Cover unit. Nothing here changes at run time.
 */
#include "detail/DialogTable.h"
#include "detail/ZelrDialogModules.h"
#include "zelr_objList.h"

using namespace DialogTable;

namespace {

// The unnamed namespace gives this name internal linkage, so every module source can define its
// own kModule and kDialogs without a clash at link time.
constexpr const wchar_t* kModule = L"ZELRDefNetSide";

// The second number of a spin is its buddy edit, here 1162 for spin 1163. Radio 1172 opens a group
// and 1173 joins it by naming 1172; both bind parameter 2322, so the pair edits one value. Dialog
// 16002 has the controls of 16001 except 1024 to 1027 and 1029. Dialog 16004 likewise lacks 1212,
// 1213, 1908 and 1909 of 16003 and binds to ZELR_OBJ_NETSIDEPULL instead. Control numbers are
// local to a dialog: 1213 is a static in 16001, a bitmap button in 16003, and also a parameter
// number.
constexpr DialogRow kDialogs[] = {
    // Edits a mesh side.
    {TopLevel(16001, kModule, L"NetSideDialog"), {
        Static(1160),
        ComboBox(1161, {ZELR_OBJ_NETSIDE, 1505, 1239}),
        Static(1174),
        Edit(1162, {ZELR_OBJ_NETSIDE, 1506, 807}),
        Spin(1163, 1162),
        Static(1164),
        Static(1175),
        ComboBox(1176, {ZELR_OBJ_NETSIDE, 1505, 806}),
        Static(1165),
        Static(1166),
        Edit(1168, {ZELR_OBJ_NETSIDE, 1506, 2319}),
        Static(1170),
        Static(1167),
        Edit(1169, {ZELR_OBJ_NETSIDE, 1506, 2320}),
        Static(1171),
        Radio(1172, kOpensGroup, {ZELR_OBJ_NETSIDE, 1506, 2322}),
        Radio(1173, 1172, {ZELR_OBJ_NETSIDE, 1506, 2322}),
        GroupBox(1177),
        ComboBox(1178, {ZELR_OBJ_NETSIDE, 202, 818}),
        Edit(1180, {ZELR_OBJ_NETSIDE, 202, 820}),
        Button(kIdCancel),
        ComboBox(1179, {ZELR_OBJ_NETSIDE, 202, 819}),
        Edit(1181, {ZELR_OBJ_NETSIDE, 202, 821}),
        BmpButton(1024, L"OnPoints"),
        Static(1025),
        BmpButton(1184, L"OnGetProperties"),
        Static(1029),
        Button(1183, L"__OnHelp"),
        BmpButton(1026, L"OnPickPoint"),
        Static(1213),
        Static(1027),
    }},

    // Edits a mesh side, without the point buttons.
    {TopLevel(16002, kModule, L"NetSideDialogMod"), {
        Static(1160),
        ComboBox(1161, {ZELR_OBJ_NETSIDE, 1505, 1239}),
        Static(1174),
        Edit(1162, {ZELR_OBJ_NETSIDE, 1506, 807}),
        Spin(1163, 1162),
        Static(1164),
        Static(1175),
        ComboBox(1176, {ZELR_OBJ_NETSIDE, 1505, 806}),
        Static(1165),
        Static(1166),
        Edit(1168, {ZELR_OBJ_NETSIDE, 1506, 2319}),
        Static(1170),
        Static(1167),
        Edit(1169, {ZELR_OBJ_NETSIDE, 1506, 2320}),
        Static(1171),
        Radio(1172, kOpensGroup, {ZELR_OBJ_NETSIDE, 1506, 2322}),
        Radio(1173, 1172, {ZELR_OBJ_NETSIDE, 1506, 2322}),
        GroupBox(1177),
        ComboBox(1178, {ZELR_OBJ_NETSIDE, 202, 818}),
        Button(kIdCancel),
        Edit(1180, {ZELR_OBJ_NETSIDE, 202, 820}),
        ComboBox(1179, {ZELR_OBJ_NETSIDE, 202, 819}),
        Edit(1181, {ZELR_OBJ_NETSIDE, 202, 821}),
        BmpButton(1184, L"OnGetProperties"),
        Static(1213),
        Button(1183, L"__OnHelp"),
    }},

    // The description of a mesh side.
    {TopLevel(16003, kModule, L"NsDescDialog"), {
        Static(1900),
        Edit(1901, {ZELR_OBJ_NETSIDE_DESC, 300, 1213}),
        CheckBox(1902, {ZELR_OBJ_NETSIDE_DESC, 300, 1214}),
        GroupBox(1903),
        CheckBox(1904, {ZELR_OBJ_NETSIDE_DESC, 300, 1215}),
        Button(1905, L"OnBNumb"),
        CheckBox(1906, {ZELR_OBJ_NETSIDE_DESC, 300, 1217}),
        CheckBox(1907, {ZELR_OBJ_NETSIDE_DESC, 300, 1218}),
        CheckBox(1910, {ZELR_OBJ_NETSIDE_DESC, 300, 1219}),
        CheckBox(1911, {ZELR_OBJ_NETSIDE_DESC, 300, 1222}),
        CheckBox(1912, {ZELR_OBJ_NETSIDE_DESC, 300, 1223}),
        CheckBox(1913, {ZELR_OBJ_NETSIDE_DESC, 300, 1224}),
        Button(1914, L"__OnHelp"),
        Edit(1915, {ZELR_OBJ_NETSIDE_DESC, 300, 1216}),
        Button(1149, L"OnModifyClose"),
        ComboBox(1917, {ZELR_OBJ_NETSIDE_DESC, 300, 2023}),
        Button(1918, L"OnDetails"),
        Static(1919),
        BmpButton(1920, L"OnProperties"),
        CheckBox(1922, {ZELR_OBJ_NETSIDE_DESC, 300, 1230}),
        CheckBox(1923, {ZELR_OBJ_NETSIDE_DESC, 300, 1221}),
        BmpButton(1212),
        Static(1908),
        BmpButton(1213),
        CheckBox(1909, {ZELR_OBJ_NETSIDE_DESC, 300, 1232}),
        CheckBox(1924, {ZELR_OBJ_NETSIDE_DESC, 300, 1247}),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    // The description of a mesh side pull.
    {TopLevel(16004, kModule, L"NsDescPullDialog"), {
        CheckBox(1911, {ZELR_OBJ_NETSIDEPULL, 300, 1222}),
        CheckBox(1912, {ZELR_OBJ_NETSIDEPULL, 300, 1223}),
        CheckBox(1913, {ZELR_OBJ_NETSIDEPULL, 300, 1224}),
        Button(1914, L"__OnHelp"),
        Edit(1915, {ZELR_OBJ_NETSIDEPULL, 300, 1216}),
        Button(1149, L"OnModifyClose"),
        ComboBox(1917, {ZELR_OBJ_NETSIDEPULL, 300, 2023}),
        Button(1918, L"OnDetails"),
        Static(1919),
        BmpButton(1920, L"OnProperties"),
        CheckBox(1922, {ZELR_OBJ_NETSIDEPULL, 300, 1230}),
        CheckBox(1923, {ZELR_OBJ_NETSIDEPULL, 300, 1221}),
        Static(1900),
        Edit(1901, {ZELR_OBJ_NETSIDEPULL, 300, 1213}),
        CheckBox(1902, {ZELR_OBJ_NETSIDEPULL, 300, 1214}),
        GroupBox(1903),
        CheckBox(1904, {ZELR_OBJ_NETSIDEPULL, 300, 1215}),
        Button(1905, L"OnBNumb"),
        CheckBox(1906, {ZELR_OBJ_NETSIDEPULL, 300, 1217}),
        CheckBox(1907, {ZELR_OBJ_NETSIDEPULL, 300, 1218}),
        CheckBox(1910, {ZELR_OBJ_NETSIDEPULL, 300, 1219}),
        CheckBox(1924, {ZELR_OBJ_NETSIDEPULL, 300, 1247}),
        Button(kIdOk),
        Button(kIdCancel),
    }},
};

} // namespace

void ZELRDefNetSideInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    // The caller must pass a live manager, because the pointer is dereferenced to form the
    // argument.
    AddDialogs(*dialogs, kDialogs, kZelrObjectNames);
}
