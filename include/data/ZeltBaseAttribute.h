#pragma once

#include "HwIAttribute.h"
#include "ZeltISerialization.h"

/// An attribute that is stored in drawings.
class ZEL_INTERFACE ZeltBaseAttribute : public HwIAttribute, public ZeltISerialization
{};
