/*
 * Queues actions and runs them in one batch. The list owns them and is emptied after each run;
 * while one is in progress, further actions are not taken.
 */
#pragma once

#include "ZelxIActionCollector.h"

#include <list>
#include <memory>

class ZelxActionCollector : public ZelxIActionCollector
{
public:
    void AddAction(ZelxIAction* action) override;
    void RunActions() override;
    virtual ~ZelxActionCollector() = default;

private:
    void DeleteActions();

    std::list<std::unique_ptr<ZelxIAction>> m_actions;
    bool m_running = false;
};
