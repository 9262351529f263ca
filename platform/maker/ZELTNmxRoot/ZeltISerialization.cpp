/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "ZeltISerialization.h"

ZeltISerialization::~ZeltISerialization() = default;
