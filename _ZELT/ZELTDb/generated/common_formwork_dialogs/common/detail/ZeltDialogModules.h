#pragma once

// Each function adds the dialogs of one user-interface module of the common family.

namespace ZeltDlg {
class DialogMngr;
}

void ZeltInitSymbolCmdDialogs(ZeltDlg::DialogMngr* dialogs);
void ZeltInitInspectorDialogs(ZeltDlg::DialogMngr* dialogs);
void ZeltInitDrawingMngrDialogs(ZeltDlg::DialogMngr* dialogs);
void ZeltInitToolsDialogs(ZeltDlg::DialogMngr* dialogs);
void ZeltInitDataBaseEditDialogs(ZeltDlg::DialogMngr* dialogs);
void ZeltInitMainModuleDialogs(ZeltDlg::DialogMngr* dialogs);
