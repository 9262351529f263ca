/*
 * Defines the run-time class members of `ZeltObject`, with `KvDbObject` as parent.
 */
#include "ZeltObject.h"

KVRX_DEFINE_MEMBERS(ZeltObject, KvDbObject)
