#include "platform/os/beep.h"

// The development builds keep quiet.
int32_t SystemBeep(uint32_t /*hertz*/, uint32_t /*milliseconds*/) { return 1; }
