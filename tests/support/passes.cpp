/*
 * Plays one key press and its release, one pass each.
 */
#include "support/passes.h"

void tapKey(int key) {
  setKey(key, true);
  runPasses(1);
  setKey(key, false);
  runPasses(1);
}
