#include "detail/ZelxActionCollector.h"

#include "ZelServices.h"
#include "ZelxISvActionState.h"
#include "detail/ScopeExit.h"

#include <utility>

namespace {

constexpr int kActionsRunning = 1;

/// Sets the formwork family's flag for running actions and answers what it was; 0 when there is no such flag.
int ExchangeFamilyFlag(int value)
{
    auto* service =
        FindServiceByNumber<ZelxISvActionState>(ZELTCONTEXT_FORMWORK, ZelxISvActionState::kNumber);
    int* flag = service ? service->GetRunningFlag() : nullptr;
    return flag ? std::exchange(*flag, value) : 0;
}

} // namespace

void ZelxActionCollector::AddAction(ZelxIAction* action)
{
    if (action && !m_running)
        m_actions.emplace_back(action);
}

void ZelxActionCollector::RunActions()
{
    if (m_running)
        return;

    const int earlierFlag = ExchangeFamilyFlag(kActionsRunning);
    m_running = true;
    const ScopeExit endRun([&] {
        DeleteActions();
        m_running = false;
        ExchangeFamilyFlag(earlierFlag);
    });

    for (const auto& action : m_actions)
        action->Execute();
}

/// Deletes the actions in the order of adding, which `clear` does not promise.
void ZelxActionCollector::DeleteActions()
{
    while (!m_actions.empty())
        m_actions.pop_front();
}
