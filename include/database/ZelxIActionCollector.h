#pragma once

#include "ZelInterface.h"

/// Work that a client puts off.
class ZEL_INTERFACE ZelxIAction
{
public:
    virtual ~ZelxIAction() = default;
    virtual void Execute() = 0;
};

/// Gathers actions, and runs them all at once.
class ZEL_INTERFACE ZelxIActionCollector
{
public:
    /// Takes over `action`; null is ignored. During a run the action is ignored too, and stays the caller's.
    virtual void AddAction(ZelxIAction* action) = 0;

    /// Runs the actions in the order of adding and then deletes them, with the family's flag for running
    /// actions raised meanwhile. An exception ends the run and is passed on; all actions are still deleted.
    /// Does nothing when called from within a run.
    virtual void RunActions() = 0;

protected:
    ~ZelxIActionCollector() = default;
};
