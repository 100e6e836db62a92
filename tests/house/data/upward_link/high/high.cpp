/*
 * Builds one above the low value: 1 there gives 2.
 */
#include "high/high.h"

#include "low/low.h"

int HighValue() { return LowValue() + 1; }
