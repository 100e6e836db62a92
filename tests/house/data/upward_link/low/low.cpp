#include "low/low.h"

#ifdef UPWARD_CALL
int HighValue();  // defined on the floor above
#endif

int LowValue() {
#ifdef UPWARD_CALL
  return HighValue() + 1;
#else
  return 1;
#endif
}
