#pragma once

#include <memory>

#include "bridge/callback_table.h"
#include "bridge/vest.h"
#include "runtime/tarn.h"

// Builds a wrapper that owns the effect, and links the effect to it. When that fails, destroys the
// effect and gives null.
CVeST* WrapEffect(std::unique_ptr<TTarn> effect, const TVeSTCallbacks& table,
                  audioMasterCallback host);

// A new instance of the plug-in, which lives until the host closes it. Null when there is no host,
// the host refuses, or memory runs out.
template <class Effect>
CVeST* CreateInstance(const TVeSTCallbacks& table, audioMasterCallback host) noexcept {
  try {
    return WrapEffect(std::make_unique<Effect>(), table, host);
  } catch (...) {
    return nullptr;
  }
}
