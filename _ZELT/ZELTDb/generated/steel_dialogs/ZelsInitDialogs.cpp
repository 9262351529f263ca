#include "detail/Families.h"
#include "detail/ZelsDialogModules.h"

void ZelsInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    ZelsInitUIProfileDialogs(dialogs);
    ZelsInitUIPlateDialogs(dialogs);
    ZelsInitUIWorkframeDialogs(dialogs);
    ZelsInitUIMachiningDialogs(dialogs);
    ZelsInitUIJtoJDialogs(dialogs);
    ZelsInitPositionDialogs(dialogs);
    ZelsInitUIDimStlDialogs(dialogs);
    ZELSUIConnectionInitDialogs(dialogs);
    ZELSTableInitDialogs(dialogs);
    ZELSPrefInitDialogs(dialogs);
    ZELSUIToolsInitDialogs(dialogs);
    ZELSInspTabsInitDialogs(dialogs);
    ZELSUiGroupInitDialogs(dialogs);
}
