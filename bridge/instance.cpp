/*
 * Joins an effect to a new wrapper and settles who owns it.
 */
#include "bridge/instance.h"

namespace {

constexpr int32_t kProgramCount = 1;

}  // namespace

CVeST* WrapEffect(std::unique_ptr<TTarn> effect, const TVeSTCallbacks& table,
                  audioMasterCallback host) {
  const auto parameterCount = static_cast<int32_t>(effect->Sliders.size());
  CVeST* const wrapper = VeST_Create(effect.get(), &table, host, kProgramCount, parameterCount);
  // Released only on success; until then the unique_ptr still frees the effect.
  if (wrapper) effect.release()->VeST = wrapper;
  return wrapper;
}
