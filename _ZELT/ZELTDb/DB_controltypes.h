#pragma once

/// The kind of a dialog control.
enum CONTROL_TYPE : long
{
    CT_STATIC = 1,
    CT_EDIT = 2,
    CT_CHECKBOX = 3,
    CT_RADIO = 4,
    CT_BUTTON = 5,
    CT_LISTBOX = 6,
    CT_COMBOBOX = 7,
    CT_TABCTRL = 8,
    CT_GROUPBOX = 9,
    CT_BMPSTATIC = 10,
    CT_SPIN = 13,
    CT_BMPBUTTON = 15,
    CT_GXWND = 16,
};
