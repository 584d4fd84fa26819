// The scripted keys and passes the tests share: a key tapped for the menus, and passes run
// until a condition holds.
#pragma once
#include "harness/harness.h"

// A key held for one pass and let go for one, so that the menus take every press afresh.
void tapKey(int key);

// Passes until the condition holds or the guard runs out, with afterPass run after each;
// true when it holds.
template <typename Condition, typename AfterPass>
bool runUntil(Condition holds, int guard, AfterPass afterPass) {
  for (int i = 0; i < guard && !holds(); ++i) runPasses(1), afterPass();
  return holds();
}
template <typename Condition>
bool runUntil(Condition holds, int guard) {
  return runUntil(holds, guard, [] {});
}
