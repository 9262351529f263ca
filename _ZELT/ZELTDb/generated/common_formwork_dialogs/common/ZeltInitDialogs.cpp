#include "detail/Families.h"
#include "detail/ZeltDialogModules.h"

void ZeltInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    ZeltInitSymbolCmdDialogs(dialogs);
    ZeltInitInspectorDialogs(dialogs);
    ZeltInitDrawingMngrDialogs(dialogs);
    ZeltInitToolsDialogs(dialogs);
    ZeltInitDataBaseEditDialogs(dialogs);
    ZeltInitMainModuleDialogs(dialogs);
}
