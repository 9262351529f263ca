#include "detail/Families.h"
#include "detail/ZelxDialogModules.h"

void ZelxInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    ZelxInitUiWallDialogs(dialogs);
    ZelxInitUiBeamDialogs(dialogs);
    ZelxInitUiColumnDialogs(dialogs);
    ZelxInitUiPlateDialogs(dialogs);
    ZelxInitUiDescriptionDialogs(dialogs);
    ZelxInitDrawingDialogs(dialogs);
    ZelxInitModelTabDialogs(dialogs);
    ZelxInitDbUtilDialogs(dialogs);
    ZelxInitPrefDialogs(dialogs);
    ZelxInitModelToolsDialogs(dialogs);
    ZelxInitGeoRbnDialogs(dialogs);
    ZelxInitReinfTabDialogs(dialogs);
    ZelxInitTableDialogs(dialogs);
    ZelxInitUiWorkframeDialogs(dialogs);
    ZelxInitUiToolsDialogs(dialogs);
    ZelxInitUiPlaneDialogs(dialogs);
    ZelxInitUiPrefabricDialogs(dialogs);
}
