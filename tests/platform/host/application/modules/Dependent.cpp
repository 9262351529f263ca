// A module that loads another.

#include "WinMessageBox.h"
#include "ZELTMoNmxModule.h"

namespace {

class DependentModule : public ZELTMoNmxModule
{
public:
    void RegisterObjectMaps() override {}
    void LoadModules(void*) override { m_moduleLoad.Load(L"TestCounter.nmx", false); }
    void UnRegisterClasses(void*) override { MessageBox(L"dependent stops", L""); }
};

} // namespace

ZELT_MODULE_ENTRY_POINT(DependentModule)
