/*
 * Registers the dialogs of the whole reinforcement family by passing one manager to each module
 * function in turn.
 */
#include "detail/Families.h"
#include "detail/ZelrDialogModules.h"

// A new module needs a declaration in ZelrDialogModules.h and a call here. The pointer is passed
// on untested, so it must not be null.
void ZelrInitDialogs(ZeltDlg::DialogMngr* dialogs)
{
    ZELRDefBarBvInitDialogs(dialogs);
    ZELRDefBarBdpInitDialogs(dialogs);
    ZELRDefBarBsInitDialogs(dialogs);
    ZELRTableInitDialogs(dialogs);
    ZELRStylDescInitDialogs(dialogs);
    ZELRDistributionInitDialogs(dialogs);
    ZELRPrefInitDialogs(dialogs);
    ZELRBarLibInitDialogs(dialogs);
    ZELRDefNetInitDialogs(dialogs);
    ZELRVrtDrawInitDialogs(dialogs);
    ZELRUIToolsInitDialogs(dialogs);
    ZELRDefNetSideInitDialogs(dialogs);
    ZELRRadialCmdInitDialogs(dialogs);
    ZELRFilterInitDialogs(dialogs);
    ZELRHwIDataUIInitDialogs(dialogs);
    ZELRPointCmdInitDialogs(dialogs);
    ZELRElSCmdInitDialogs(dialogs);
}
