// A module with a service, which tells through message boxes what happens to it.

#include "ICounter.h"
#include "WinMessageBox.h"
#include "ZelServiceModule.h"
#include "ZeltService.h"

namespace {

class Counter : public ZeltService<ICounter>
{
public:
    int Next() override
    {
        static int count = 0;
        return ++count;
    }
};

class CounterModule : public ZelServiceModule<Counter>
{
public:
    CounterModule() : ZelServiceModule(L"TEST_COUNTER", ZELTCONTEXT_STEEL, ICounter::kNumber) {}
    ~CounterModule() override { MessageBox(L"counter destroyed", L""); }

    void UnRegisterClasses(void*) override { MessageBox(L"counter stops", L""); }
};

} // namespace

ZELT_MODULE_ENTRY_POINT(CounterModule)
