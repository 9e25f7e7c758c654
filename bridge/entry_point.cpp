#include "bridge/instance.h"
#include "effect/tarn_effect.h"

// Also exported as main and MAIN.
extern "C" AEffect* VSTPluginMain(audioMasterCallback host) {
  TVeSTCallbacks table;
  FillVeSTCallbacks(&table);
  return VeST_GetAeffect(CreateInstance<TTarnEffect>(table, host));
}
