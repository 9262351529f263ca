#include "KvDbCurve.h"

KVRX_DEFINE_MEMBERS(KvDbCurve, KvDbEntity)
