/*
 * Stores the given values unchecked; the var info starts as null and is set by Dialog::AddControl
 * when the dialog has templates.
 */
#include "ZeltDlgControl.h"

namespace ZeltDlg {

Control::Control(long dialogId, long tabId, long controlId, long controlType, const CString& objectName,
                 long objectType, long attr, long param, const CString& action, long radioId)
    : m_dialogId(dialogId), m_tabId(tabId), m_controlId(controlId), m_controlType(controlType),
      m_objectName(objectName), m_objectType(objectType), m_attr(attr), m_param(param), m_action(action),
      m_radioId(radioId)
{}

} // namespace ZeltDlg
