/*
 * Exports an entry point that gives the effect an editor.
 */
#include "effect/tarn_effect.h"
#include "tests/support/with_editor.h"

extern "C" AEffect* VSTPluginMain(audioMasterCallback host) {
  return EntryWithEditor<TTarnEffect>(host);
}
