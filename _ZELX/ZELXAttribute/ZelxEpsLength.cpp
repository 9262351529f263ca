/*
 * Holds the one shared length tolerance, a writable global that starts at 1e-05.
 */
#include "ZelxEpsLength.h"

double gZelxEpsLength = 1e-05;
