/*
 * Defines the run-time class members of `ZeltDictionaryObject`, with `KvDbDictionary` as parent.
 */
#include "ZeltDictionaryObject.h"

KVRX_DEFINE_MEMBERS(ZeltDictionaryObject, KvDbDictionary)
