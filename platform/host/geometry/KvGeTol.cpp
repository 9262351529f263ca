/*
 * Defines the shared, changeable default tolerance, constant-initialised so that static
 * initialisers can already use it.
 */
#include "KvGeTol.h"

constinit KvGeTol KvGeContext::gTol;
