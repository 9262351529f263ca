#pragma once

#include "ZELXDbCore_export.h"

/// Has the database core service take its transaction interface anew from the service "ZELT_QPX". Without
/// that service the old interface stays. The nesting depth does not change.
extern "C" ZELXDBCORE_EXPORT void ResetTransService();
