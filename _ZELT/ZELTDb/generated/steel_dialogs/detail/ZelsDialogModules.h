#pragma once

// Each function adds the dialogs of one user-interface module of the steel family.

namespace ZeltDlg {
class DialogMngr;
}

void ZelsInitUIProfileDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelsInitUIPlateDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelsInitUIWorkframeDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelsInitUIMachiningDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelsInitUIJtoJDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelsInitPositionDialogs(ZeltDlg::DialogMngr* dialogs);
void ZelsInitUIDimStlDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELSUIConnectionInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELSTableInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELSPrefInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELSUIToolsInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELSInspTabsInitDialogs(ZeltDlg::DialogMngr* dialogs);
void ZELSUiGroupInitDialogs(ZeltDlg::DialogMngr* dialogs);
