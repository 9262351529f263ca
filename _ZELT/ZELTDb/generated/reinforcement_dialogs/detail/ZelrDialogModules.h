/*
 * Declares the per-module functions that ZelrInitDialogs calls, in the same order as its calls.
 * Each module source includes these declarations too.
 */
#pragma once

// Each function adds the dialogs of one user-interface module of the reinforcement family.

namespace ZeltDlg {
// A forward declaration is enough, because the functions take the manager by pointer, and it
// spares the includers the full class.
class DialogMngr;
}

void ZELRDefBarBvInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRDefBarBdpInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRDefBarBsInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRTableInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRStylDescInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRDistributionInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRPrefInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRBarLibInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRDefNetInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRVrtDrawInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRUIToolsInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRDefNetSideInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRRadialCmdInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRFilterInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRHwIDataUIInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRPointCmdInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELRElSCmdInitDialogs(ZeltDlg::DialogMngr* dialogs);
