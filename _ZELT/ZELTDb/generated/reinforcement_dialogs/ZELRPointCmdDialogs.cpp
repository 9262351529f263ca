/*
 * Registers three dialogs whose controls carry no data binding and no handler name, so the table
 * fixes just their kinds, numbers and groupings.
 */
#include "detail/DialogTable.h"
#include "detail/ZelrDialogModules.h"
#include "zelr_objList.h"

using namespace DialogTable;

namespace {

constexpr const wchar_t* kModule = L"ZELRPointCmd";

// A radio names the control that opens its group, not its neighbour, so the reference may point
// forward: 2317 joins the group of 2318, which follows it. The spins pass kNoBuddy, so the table
// ties none of them to an edit. Dialog 2118 has OK and Cancel buttons while 2119 and 2120 have
// neither. No control number occurs in more than one of the three dialogs.
constexpr DialogRow kDialogs[] = {
    {TopLevel(2118, kModule), {
        Button(2287),
        Radio(2288, kOpensGroup),
        Radio(2289, 2288),
        Static(2301),
        Edit(2290),
        Static(2303),
        Static(2302),
        Static(2304),
        ComboBox(2291),
        Static(2305),
        ComboBox(2292),
        ComboBox(2293),
        ComboBox(2294),
        Edit(2295),
        Edit(2296),
        Static(2306),
        BmpButton(2297),
        BmpButton(2298),
        Static(2299),
        GroupBox(2300),
        Button(kIdOk),
        Button(kIdCancel),
    }},

    {TopLevel(2119, kModule), {
        GroupBox(2327),
        Static(2328),
        Spin(2333, kNoBuddy),
        BmpButton(2337),
        BmpButton(2312),
        Edit(2331),
        Edit(2332),
        Static(2329),
        Static(2338),
        Static(2335),
        Static(2330),
        Spin(2334, kNoBuddy),
        Edit(2316),
        Static(2336),
        Radio(2317, 2318), // Its group is opened further down.
        Radio(2318, kOpensGroup),
        BmpButton(2319),
        BmpButton(2320),
        BmpButton(2321),
        Static(2340),
        Static(2341),
        Static(2342),
        BmpButton(2339),
        Static(2343),
    }},

    {TopLevel(2120, kModule), {
        Static(2345),
        Static(2346),
        Static(2347),
        Static(2348),
        GroupBox(2344),
        Edit(2313),
        Edit(2314),
        Edit(2349),
        Edit(2323),
        Static(2350),
        Spin(2310, kNoBuddy),
        Static(2351),
        Static(2353),
        Static(2352),
        BmpButton(2311),
        Spin(2315, kNoBuddy),
        Spin(2324, kNoBuddy),
        Edit(2325),
        Edit(2326),
        BmpButton(2322),
        Static(2354),
    }},
};

} // namespace

// Needs a manager that is not null, since the argument is formed by dereferencing it.
void ZELRPointCmdInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    AddDialogs(*dialogs, kDialogs, kZelrObjectNames);
}
