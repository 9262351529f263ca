#pragma once

#include "KvRxService.h"

/// A service of the host that implements `Interface`.
template <class Interface>
class ZeltService : public KvRxService, public Interface
{};

/// A service of the formwork family.
template <class Interface>
class ZelxService : public ZeltService<Interface>
{};

/// A service of the reinforcement family.
template <class Interface>
class ZelrService : public ZeltService<Interface>
{};
