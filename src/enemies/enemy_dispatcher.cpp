#include "enemies/enemy_dispatcher.h"

#include "player/kaizyou_kichi.h"
#include "player/player_step.h"
#include "shell/placeholder_trace.h"

// Until the enemy kinds exist, the dispatcher runs only the sea base and the player step.
void dispatchEnemies() {
  tracePlaceholder("dispatchEnemies");
  updateKaizyouKichi();
  updateSuzaku();
}
