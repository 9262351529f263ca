/*
 * Declares the functions that register the formwork dialogs with a dialog manager, one for each
 * module, so that a caller needs neither the dialog tables nor their types.
 */
#pragma once

// Each function adds the dialogs of one user-interface module of the formwork family.

namespace ZeltDlg {
// A forward declaration is enough because the functions below only take pointers to the class.
class DialogMngr;
}

void ZelxInitUiWallDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitUiBeamDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitUiColumnDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitUiPlateDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitUiDescriptionDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitDrawingDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitModelTabDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitDbUtilDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitPrefDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitModelToolsDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitGeoRbnDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitReinfTabDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitTableDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitUiWorkframeDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitUiToolsDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelxInitUiPlaneDialogs(ZeltDlg::DialogMngr* dialogs);
// Its table also holds a dialog for a group of stairs, not just those of the prefabricated
// element.
void ZelxInitUiPrefabricDialogs(ZeltDlg::DialogMngr* dialogs);
