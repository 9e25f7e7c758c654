#pragma once

#include <type_traits>

// The rule of all VeST_ services: without its target, a service does nothing and answers 0, false
// or null. With it, the answer is the action's, or true for an action that gives none.
template <class Target, class Action>
auto IfPresent(Target* target, Action action) {
  using Result = std::invoke_result_t<Action, Target&>;
  if constexpr (std::is_void_v<Result>) {
    if (target) action(*target);
    return target != nullptr;
  } else {
    return target ? action(*target) : Result{};
  }
}
