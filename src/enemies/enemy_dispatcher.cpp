#include "enemies/enemy_dispatcher.h"

#include "field/dust_and_flyby.h"
#include "player/kaizyou_kichi.h"
#include "player/player_step.h"
#include "shell/placeholder_trace.h"

// Until the enemy kinds exist, the dispatcher runs only the sea base, the player step and,
// last, the dust specks.
void dispatchEnemies() {
  tracePlaceholder("dispatchEnemies");
  updateKaizyouKichi();
  updateSuzaku();
  updateDustSpecks();
}
