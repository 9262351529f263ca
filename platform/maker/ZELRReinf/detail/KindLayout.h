#pragma once

#include "ZelrData.h"

/// The attributes that a new object of a kind has.
ZelrAttributeStore AttributesOfKind(long kind);
