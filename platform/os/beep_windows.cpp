/*
 * Plays the tone through Beep and passes its result on unchanged.
 */
#include "platform/os/beep.h"

#include <windows.h>

int32_t SystemBeep(uint32_t hertz, uint32_t milliseconds) { return Beep(hertz, milliseconds); }
