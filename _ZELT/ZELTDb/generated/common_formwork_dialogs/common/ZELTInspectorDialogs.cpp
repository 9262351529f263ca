#include "detail/DialogTable.h"
#include "detail/ZeltDialogModules.h"
#include "zelt_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELTInspector";

constexpr DialogRow kDialogs[] = {
    {TopLevel(20201, kModule), {
        Static(1229),
        ComboBox(1230),
        Button(1231),
        Button(1226),
        CheckBox(1227),
        Static(1228),
    }},

    {TopLevel(20204, kModule), {
        TabCtrl(32797),
    }},

    {TopLevel(20202, kModule), {
        Button(32785),
        Button(kIdHelp),
        Button(1201),
        GroupBox(1203),
        Button(1206),
        Button(1207),
        Button(1202),
        GroupBox(1208),
        ComboBox(1219),
        ComboBox(1211),
        Button(1212),
        Radio(1213, kOpensGroup),
        Radio(1214, 1213),
        Static(1215),
        Static(1216),
        Button(1217),
        Button(1223),
        Button(1220),
        Button(1225),
        Edit(1234),
        ComboBox(1221),
        Static(1222),
        Button(32786),
    }},

    {TopLevel(20203, kModule), {
        Edit(1233),
        CheckBox(1232),
        Button(kIdOk),
        Button(kIdCancel),
    }},
};

} // namespace

void ZeltInitInspectorDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZeltObjectNames);
}
