// A library that is no module, though it links against one.

#include "KvRxEntryPoint.h"

[[gnu::visibility("default")]] auto* entryPointOfAnother = &kvrxEntryPoint;
