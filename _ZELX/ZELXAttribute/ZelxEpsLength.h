#pragma once

#include "ZELXAttribute_export.h"

/// The system's length tolerance: a shorter length counts as none.
extern ZELXATTRIBUTE_EXPORT double gZelxEpsLength;
