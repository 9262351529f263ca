/*
 * Defines the run-time class members of `ZeltEntity`, with `KvDbEntity` as parent.
 */
#include "ZeltEntity.h"

KVRX_DEFINE_MEMBERS(ZeltEntity, KvDbEntity)
